/*
 * Checks the functions that read the player's state out of the running game as plain values. Each
 * test starts from a freshly booted world, changes health, needs or inventory through the game's
 * own objects, and compares the readings with what those objects hold. The player is fetched once
 * the scene is loaded, and the tests check it for null before using it.
 */
#include "app/PlayerReadings.h"

#include <gtest/gtest.h>

#include <string>

#include "inventory/InventoryManager.h"
#include "inventory/items/Item.h"
#include "inventory/slots/HotbarSlot.h"
#include "inventory/weight/WeightHandler.h"
#include "player/PlayerManager.h"
#include "player/health/HealthController.h"
#include "player/needs/Need.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

// A new game in the game scene.
class PlayerReadingsTest : public ::testing::Test {
 protected:
  PlayerReadingsTest() : world({folder.Path()}) {
    world.Boot();
    world.LoadScene("SCENE_05");
    player = PlayerManager::Instance();
  }
  // Declared before the world, which is built on its path: members are made in this order and
  // destroyed in reverse, so the folder outlives the world.
  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  PlayerManager* player = nullptr;
};

TEST_F(PlayerReadingsTest, HealthAndLifeComeFromThePlayersHealth) {
  ASSERT_NE(player, nullptr);
  ASSERT_NE(player->Health(), nullptr);
  HealthController* health = player->Health();
  health->LoadHealth(health->MaxValue() / 4);
  EXPECT_EQ(app::ReadHealth(*player), 0.25f);  // the share of full
  EXPECT_TRUE(app::ReadAlive(*player));
  // Takes a full bar from a quarter of one, so nothing can be left whatever the maximum is.
  health->DecreaseHealth(health->MaxValue());
  EXPECT_FALSE(app::ReadAlive(*player));
}

TEST_F(PlayerReadingsTest, NeedsComeFromTheirControllersInTheirOrder) {
  ASSERT_NE(player, nullptr);
  // Only one need is moved from full, so a reading stored under the wrong name fails twice: at
  // Thirst and where the 0.5 landed.
  engine::DataLibrary::Current().FindAsset<Need>("Thirst")->Set(0.5f);
  const app::NeedsReading needs = app::ReadNeeds(*player);
  for (size_t i = 0; i < app::kNeedNames.size(); ++i) {
    ASSERT_TRUE(needs.normalised[i]) << app::kNeedNames[i];
    EXPECT_FLOAT_EQ(*needs.normalised[i], std::string(app::kNeedNames[i]) == "Thirst" ? 0.5f : 1.0f)
        << app::kNeedNames[i];
  }
}

TEST_F(PlayerReadingsTest, TheInventorysSlotsHotbarHeldItemAndWeightComeFromTheInventory) {
  ASSERT_NE(player, nullptr);
  InventoryManager* inventory = player->Inventory();
  ASSERT_NE(inventory, nullptr);
  engine::DataLibrary& data = engine::DataLibrary::Current();
  ASSERT_EQ(inventory->Add(data.FindAsset<Item>("Wood"), 3, 100), 3);
  ASSERT_EQ(inventory->Add(data.FindAsset<Item>("Axe"), 1, 80), 1);

  // Built from the slots in their own order, so the reading must keep that order too. The three
  // pieces of wood share a slot, which makes two entries with the axe.
  std::vector<app::SlotReading> expected;
  for (const auto& slot : inventory->Items()) {
    if (!slot->IsEmpty()) {
      expected.push_back({slot->GetItem()->Name(), slot->Quantity(),
                          static_cast<float>(slot->Condition())});
    }
  }
  ASSERT_EQ(expected.size(), 2u);
  EXPECT_EQ(app::ReadInventory(*player), expected);
  EXPECT_LT(expected.size(), inventory->Items().size()) << "empty slots are left out";

  const auto weight = app::ReadWeight(*player);
  ASSERT_TRUE(weight);
  EXPECT_FLOAT_EQ(weight->current, inventory->Weight()->CurrentWeight());
  // Rules out a match of two zero weights.
  EXPECT_GT(weight->current, 0.0f);
  EXPECT_FLOAT_EQ(weight->maximum, inventory->Weight()->MaxWeight());

  // Carrying the axe in the inventory isn't holding it: hand and hotbar stay empty until an item
  // is taken.
  EXPECT_EQ(app::ReadHeld(*player), std::nullopt);
  auto hotbar = app::ReadHotbar(*player);
  ASSERT_EQ(hotbar.size(), inventory->HotbarItems().size());
  ASSERT_GE(hotbar.size(), 2u);
  for (const auto& entry : hotbar) EXPECT_FALSE(entry);  // every position, none filled

  // Index 1 relies on the wood having been added first, into slot 0. Taking the axe fills the
  // first hotbar position and puts it in the hand, with the condition of 80 it was added with.
  inventory->TakeActiveItem(inventory->Items()[1].get());  // the axe
  hotbar = app::ReadHotbar(*player);
  ASSERT_TRUE(hotbar[0]);
  EXPECT_EQ(*hotbar[0], (app::SlotReading{"Axe", 1, 80.0f}));
  EXPECT_FALSE(hotbar[1]);
  EXPECT_EQ(app::ReadHeld(*player), "Axe");
}

}  // namespace
