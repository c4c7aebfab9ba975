#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ui/MessagesUI.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Screen.h"
#include "engine/scene/UiRect.h"
#include "inventory/ui/InventoryDragHandler.h"
#include "inventory/usage/InventoryTrashHolder.h"
#include "player/needs/NeedController.h"
#include "tests/inventory/ui/InventoryWindowTest.h"

namespace testsupport {

// The inventory window driven by injected pointers: presses, holds, drags
// and taps on its widgets by path, the thoughts shown meanwhile.
class InventoryPointerTest : public InventoryWindowTest {
 protected:
  static constexpr const char* kBackpack = "Inventory Window/Window/Backpack Panel/Backpack/Backpack Slot ";
  static constexpr const char* kHotbar = "Hotbar Panel/Hotbar/Hotbar Slot ";
  static constexpr const char* kTrash = "Inventory Window/Window/Character Panel/Trash/Trash Slot 1";
  static constexpr const char* kZone = "Inventory Window/Window/Character Panel/Character Zone";

  void SetUp() override {
    InventoryWindowTest::SetUp();
    drag = inventory->GetComponent<InventoryDragHandler>();
    ASSERT_NE(drag, nullptr);
    MessagesUI::OnShowText.Listen(this, std::function<void(const std::string&)>([this](const std::string& t) {
                                    if (!t.empty() && t[0] != '+' && t[0] != '-') thoughts.push_back(t);
                                  }));
    Wait(1.0);  // thoughts of the first second are dropped
  }
  void TearDown() override { MessagesUI::OnShowText.RemoveAll(this); }

  static std::string Clothes(const std::string& position) {
    return "Inventory Window/Window/Character Panel/" + position + "/" + position + " Slot 1";
  }
  engine::Vec2 At(const std::string& path) {
    engine::Vec2 centre{0.0f, 0.0f};
    engine::SceneObject* widget = Ui(path);
    if (widget != nullptr) EXPECT_TRUE(engine::InputInjector::CenterOf(*widget, centre)) << path;
    return centre;
  }
  // The path of the backpack widget that shows `name` now.
  std::string CellOf(const std::string& name) {
    Slot* slot = SlotOf(name);
    const auto& shown = inventory->ViewedItems();
    for (size_t k = 0; k < shown.size(); ++k) {
      if (slot != nullptr && shown[k].get() == slot) return kBackpack + std::to_string(k + 1);
    }
    ADD_FAILURE() << name << " is not shown";
    return kBackpack + std::string("1");
  }
  // A point of empty window: the gap above the backpack, far from every
  // cell and outside the character zone.
  engine::Vec2 Nowhere() {
    const engine::Vec2 first = At(kBackpack + std::string("1"));
    return {first.x + 30.0f, first.y + 200.0f};
  }

  Need* Hunger() {
    for (NeedController* c : engine::FindAll<NeedController>()) {
      if (c->GetNeed()->Type() == NeedType::Hunger) return c->GetNeed();
    }
    return nullptr;
  }
  // Units of `item` thrown away since the last bag was dropped.
  int Trashed(const Item* item) {
    int n = 0;
    for (const auto& s : inventory->GetComponent<InventoryTrashHolder>()->TrashItems()) {
      n += s->GetItem() == item ? s->Quantity() : 0;
    }
    return n;
  }

  void Press(engine::Vec2 at) {
    in.TouchDown(0, at);
    Wait(0.02);
  }
  void Move(engine::Vec2 to) {
    in.TouchMove(0, to);
    Wait(0.02);
  }
  void Release(engine::Vec2 at) {
    in.TouchUp(0, at);
    Wait(0.02);
  }
  // Press at `from`, hold until the drag has begun, move to `to`, let go.
  void DragTo(engine::Vec2 from, engine::Vec2 to) {
    Press(from);
    Wait(0.2);
    EXPECT_TRUE(drag->IsDraggingActive()) << "the drag did not begin";
    Move({(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f});
    Move(to);
    Release(to);
  }
  void DragTo(const std::string& from, const std::string& to) { DragTo(At(from), At(to)); }
  void DragTo(const std::string& from, engine::Vec2 to) { DragTo(At(from), to); }
  void Tap(const std::string& path) {
    ASSERT_TRUE(in.Tap(*Ui(path)));
    Wait(0.05);
  }

  InventoryDragHandler* drag = nullptr;
  std::vector<std::string> thoughts;
  engine::InputInjector in{world.Engine()};
};

}  // namespace testsupport
