// Checks the game's authored data in data/: every file loads, every
// reference resolves, asset names are unique, save keys are sound and values
// the game divides by are not zero. Runs in CI with every other test.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/DataCheck.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/TypeRegistry.h"

namespace {

// The save keys the game's records use (their owners hold the same texts);
// a SaveName must not collide with any of them.
engine::SaveKeyRules GameSaveKeys() {
  engine::SaveKeyRules rules;
  rules.fixedKeys = {"PlayerLocaltionData",
                     "PlayerProgressData",
                     "TutorialData",
                     "Time",
                     "Settings",
                     "InventorySlots",
                     "HotbarSlots",
                     "ClothesHeadSlots",
                     "ClothesBodySlots",
                     "ClothesLegsSlots",
                     "ClothesFeetSlots",
                     "ActiveSlotNumber",
                     "RandomChestData",
                     "QuestSystemPlayerData",
                     "QuestSystemServiceData",
                     "TaskSystem",
                     "ShopContainer",
                     "AdsSettings"};
  rules.sceneFamilies = {"Bonfire", "Shelter", "Container", "BreakableObjectsData",
                         "CollectableObjectsData"};
  rules.assetKeys = {{"Need_", "Need"}};
  return rules;
}

TEST(GameData, EveryFileLoadsAndEveryRuleHolds) {
  engine::TypeRegistry types;
  engine::RegisterEngineTypes(types);
  // Each game library registers its classes here as it arrives.
  engine::Log::SetEnabled(false);
  const std::vector<std::string> problems =
      engine::CheckData(types, FROSTBOUND_DATA_DIR, GameSaveKeys());
  engine::Log::SetEnabled(true);
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

}  // namespace
