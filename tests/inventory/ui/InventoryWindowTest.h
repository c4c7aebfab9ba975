#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputInjector.h"
#include "engine/scene/SceneObject.h"
#include "inventory/ui/InventoryView.h"
#include "player/PlayerManager.h"
#include "tests/inventory/InventoryWorld.h"

namespace testsupport {

// The game scene's inventory window, for the window's tests: its objects by
// path under the in-game UI, opening and closing, waiting.
class InventoryWindowTest : public InventoryWorld {
 protected:
  void SetUp() override {
    inventory = SceneInventory();
    ASSERT_NE(inventory, nullptr);
    view = inventory->View();
    ASSERT_NE(view, nullptr);
  }
  // An object of the inventory's screens by its path under "UI", such as
  // "Inventory Window/Window/Backpack Panel".
  engine::SceneObject* Ui(const std::string& path) {
    engine::SceneObject* found = PlayerManager::Instance()->UIHolder()->FindChild(path);
    EXPECT_NE(found, nullptr) << path;
    return found;
  }
  template <class T>
  T* UiPart(const std::string& path) {
    engine::SceneObject* object = Ui(path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  void Wait(double seconds) { world.Run().StepSeconds(seconds, 1.0f / 60.0f); }
  void Open() {
    view->OpenInventoryButtonPressed();
    Wait(0.3);
  }
  Slot* SlotOf(const std::string& name) {
    return inventory->TryToGetContainableItem(inventory->Items(), Find(name));
  }
  // Empties the backpack (and so every mirror).
  void EmptyBackpack() {
    for (const auto& slot : inventory->Items()) slot->Clear();
    inventory->RefreshInventoryView();
  }

  InventoryManager* inventory = nullptr;
  InventoryView* view = nullptr;
};

}  // namespace testsupport
