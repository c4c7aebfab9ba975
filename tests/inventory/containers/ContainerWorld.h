#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ui/MessagesUI.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/containers/ContainerItemsManager.h"
#include "inventory/containers/ItemsContainer.h"
#include "inventory/ui/ContainerItemsView.h"
#include "inventory/ui/InventoryView.h"
#include "player/PlayerManager.h"
#include "tests/inventory/InventoryWorld.h"

namespace testsupport {

// (item, quantity, condition) of one cell, the item by name.
struct Cell {
  std::string item;
  int quantity = 0;
  int condition = 100;
  bool operator==(const Cell&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Cell& c) {
  return out << "{" << c.item << " x" << c.quantity << " @" << c.condition << "}";
}
inline const Slot* SlotIn(const Slot& s) { return &s; }
template <class P>
const Slot* SlotIn(const P& p) {
  return p ? &*p : nullptr;
}
// The filled cells of a list of slots (or of pointers to slots).
template <class List>
std::vector<Cell> CellsOf(const List& slots) {
  std::vector<Cell> out;
  for (const auto& entry : slots) {
    const Slot* s = SlotIn(entry);
    if (s != nullptr && !s->IsEmpty()) out.push_back({s->GetItem()->Name(), s->Quantity(), s->Condition()});
  }
  return out;
}

// The game scene with its boxes and daily chest, the player's inventory and
// its container panel; containers opened as the action button opens them,
// the thoughts shown meanwhile.
class ContainerWorld : public InventoryWorld {
 protected:
  explicit ContainerWorld(bool physics = false) : InventoryWorld(physics) {}

  void SetUp() override {
    Bind();
    MessagesUI::OnShowText.Listen(this, std::function<void(const std::string&)>([this](const std::string& t) {
                                    if (!t.empty() && t[0] != '+' && t[0] != '-') thoughts.push_back(t);
                                  }));
    Wait(1.0);  // the boxes take their content; thoughts of the first second are dropped
  }
  void TearDown() override { MessagesUI::OnShowText.RemoveAll(this); }

  void Bind() {
    inventory = SceneInventory();
    ASSERT_NE(inventory, nullptr);
    bridge = inventory->ContainerBridge();
    ASSERT_NE(bridge, nullptr);
  }
  void Wait(double seconds) { world.Run().StepSeconds(seconds, 1.0f / 30.0f); }

  // The scene's container of that name; with several, the one nearest the
  // scene's west (smallest x).
  ItemsContainer* Box(const std::string& name) {
    ItemsContainer* found = nullptr;
    for (ItemsContainer* c : engine::FindAll<ItemsContainer>()) {
      if (c->Name() != name) continue;
      if (found == nullptr || c->transform().Position().x < found->transform().Position().x) found = c;
    }
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  // A container of `type` made here, filled with `slots`.
  ItemsContainer* MakeContainer(ContainerType type, const std::vector<Slot>& slots, const std::string& name = "Crate") {
    engine::SceneObject* object = world.Build(R"({"name": ")" + name + R"(", "components": [
      {"type": "ItemsContainer", "fields": {"_type": ")" + std::string(engine::NameOf(type)) +
                                              R"(", "_containerName": ")" + name + R"("}}]})");
    if (object == nullptr) return nullptr;
    auto* container = object->GetComponent<ItemsContainer>();
    container->CreateContainer(slots);
    return container;
  }
  // As the action button opens it: the window with the container beside it.
  void OpenContainer(ItemsContainer* container) {
    ASSERT_NE(container, nullptr);
    PlayerManager::Instance()->TryToOpenContainer(container);
    container->OpenContainer();
    ASSERT_TRUE(bridge->IsContainerOpen());
  }
  void CloseInventory() { inventory->View()->CloseInventoryButtonPressed(); }
  // The open container's cell holding `name`.
  Slot* CellWith(const std::string& name) {
    for (const auto& cell : inventory->ContainerItems()) {
      if (!cell->IsEmpty() && cell->GetItem()->Name() == name) return cell.get();
    }
    ADD_FAILURE() << "no cell holds " << name;
    return nullptr;
  }
  Slot* SlotOf(const std::string& name) { return inventory->TryToGetContainableItem(inventory->Items(), Find(name)); }
  int Count(const std::string& name) { return inventory->GetItemCount(Find(name)); }
  // Fills the backpack with stones and then feathers until it carries
  // `kilograms` to the hundredth.
  void CarryAbout(float kilograms) {
    for (const char* name : {"Stone", "Feather"}) {
      Item* item = Find(name);
      const float now = inventory->Weight()->CurrentWeight();
      const int n = static_cast<int>((kilograms - now + 1e-4f) / item->Weight);
      if (n > 0) inventory->Add(item, n, 100);
    }
  }
  int Shown(LocalizationIDs id) const {
    const std::string text = Localize(id);
    return static_cast<int>(std::count(thoughts.begin(), thoughts.end(), text));
  }

  InventoryManager* inventory = nullptr;
  ContainerItemsManager* bridge = nullptr;
  std::vector<std::string> thoughts;
};

}  // namespace testsupport
