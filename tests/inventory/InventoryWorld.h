#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/data/DataLibrary.h"
#include "engine/runtime/Engine.h"
#include "inventory/InventoryManager.h"
#include "inventory/items/Item.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

// The game scene with its catalogue and inventory, for inventory tests.
// MakeInventory builds a further, small inventory with exactly the
// capacities a test wants (no start preset), beside the scene's own.
class InventoryWorld : public ::testing::Test {
 protected:
  // `physics`: with the data's physics, for what falls or is thrown.
  explicit InventoryWorld(bool physics = false)
      : world({.saveFolder = folder.Path(), .physics = physics}) {
    StartScene();
  }

  void StartScene() {
    world.Boot();
    world.Run().SetMaxFrameTime(1000.0f);
    world.LoadScene("SCENE_05");
    world.Run().Step(0.5f);
    world.Run().Step(1.0f / 60.0f);  // the start inventory is in, the events are set
  }

  // The scene's inventory (the player's).
  InventoryManager* SceneInventory() { return engine::FindFirst<InventoryManager>(true); }

  // An authored item of the data.
  template <class T = Item>
  T* Find(const std::string& name) {
    T* item = engine::DataLibrary::Current().FindAsset<T>(name);
    EXPECT_NE(item, nullptr) << name;
    return item;
  }

  // An inventory of `backpack` positions and `hotbar` entries with the given
  // capacity and hard cap, with a trash holder, a quantity slider, the
  // item-use controller and a container bridge (4 container cells, no
  // panel); its events are set. `moreFields` are further
  // fields of the InventoryManager ("\"_presetForTutorial\": \"...\"").
  InventoryManager* MakeInventory(int backpack, int hotbar, float maxWeight = 40.0f,
                                  float maxOverWeight = 50.0f, bool withTrash = true,
                                  const std::string& moreFields = "") {
    auto widgets = [](const std::string& id, int n) {
      std::string out = R"({"name": ")" + id + R"(", "id": ")" + id + R"(", "children": [)";
      for (int i = 0; i < n; ++i) {
        out += (i ? "," : "") + std::string(R"({"name": ")") + id + std::to_string(i) + R"("})";
      }
      return out + "]}";
    };
    const std::string entry =
        R"({"name": "Test Inventory", "components": [
          {"type": "InventoryManager", "fields": {
            "_maxWeight": )" + std::to_string(maxWeight) + R"(,
            "_maxOverWeight": )" + std::to_string(maxOverWeight) + R"(,
            "_slotHolder": "backpack", "_hotbarSlotHolder": "hotbar",
            "_trashSlotHolder": "trash", "_containerSlotsHolder": "cells",
            "_headSlotHolder": "head", "_bodySlotHolder": "body",
            "_legsSlotHolder": "legs", "_feetSlotHolder": "feet")" +
        (moreFields.empty() ? "" : ", " + moreFields) + R"(}},
          {"type": "InventoryItemContextMenu"},
          {"type": "InventorySliderView"},
          {"type": "ContainerItemsManager"})" +
        std::string(withTrash ? R"(, {"type": "InventoryTrashHolder"})" : "") + R"(
        ], "children": [)" +
        widgets("backpack", backpack) + "," + widgets("hotbar", hotbar) + "," +
        widgets("trash", 1) + "," + widgets("cells", 4) + "," + widgets("head", 1) + "," +
        widgets("body", 1) + "," + widgets("legs", 1) + "," + widgets("feet", 1) + "]}";
    engine::SceneObject* root = world.Build(entry);
    EXPECT_NE(root, nullptr);
    if (root == nullptr) return nullptr;
    world.Run().Step(1.0f / 60.0f);  // Start
    world.Run().Step(0.3f);
    world.Run().Step(1.0f / 60.0f);  // the start content, 0.2 s after Start
    auto* inventory = root->GetComponent<InventoryManager>();
    inventory->SetEvents();
    return inventory;
  }

  TempFolder folder;
  GameWorld world;
};

}  // namespace testsupport
