// What the player throws away: pending while the inventory is open, dropped
// as one bag when it closes, kept in the bag it went into, saved and made
// again where it lay.
#include "inventory/usage/InventoryTrashHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SaveSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/containers/ContainersManager.h"
#include "inventory/containers/ItemsContainer.h"
#include "inventory/ui/InventoryView.h"
#include "player/PlayerManager.h"
#include "tests/inventory/InventoryWorld.h"

namespace {

struct Cell {
  std::string item;
  int quantity;
  bool operator==(const Cell&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Cell& c) { return out << c.item << " x" << c.quantity; }

std::vector<Cell> CellsOf(const ItemsContainer& bag) {
  std::vector<Cell> out;
  for (const auto& slot : bag.ContainerSlots()) out.push_back({slot->GetItem()->Name(), slot->Quantity()});
  return out;
}

class InventoryTrashHolderTest : public testsupport::InventoryWorld {
 protected:
  InventoryTrashHolderTest() : InventoryWorld(/*physics=*/true) {}
  void SetUp() override { Bind(); }
  void Bind() {
    inventory = SceneInventory();
    ASSERT_NE(inventory, nullptr);
    trash = inventory->GetComponent<InventoryTrashHolder>();
    ASSERT_NE(trash, nullptr);
    ASSERT_NE(trash->Containers(), nullptr);
    EXPECT_EQ(trash->Containers()->Name(), "Loaded Containers");
  }
  std::vector<ItemsContainer*> Bags() {
    std::vector<ItemsContainer*> out;
    for (const auto& child : trash->Containers()->Children()) {
      if (!child->IsAlive()) continue;
      if (auto* bag = child->GetComponent<ItemsContainer>()) out.push_back(bag);
    }
    return out;
  }
  Slot* SlotOf(const std::string& name) {
    return inventory->TryToGetContainableItem(inventory->Items(), Find(name));
  }
  void Throw(const std::string& name, int count) {
    Slot* slot = SlotOf(name);
    ASSERT_NE(slot, nullptr) << name;
    inventory->DeleteToTrash(slot, count, false);
  }
  void Open() { inventory->View()->OpenInventoryButtonPressed(); }
  void Close() { inventory->View()->CloseInventoryButtonPressed(); }
  void Wait(double seconds) { world.Run().StepSeconds(seconds, 1.0f / 30.0f); }

  InventoryManager* inventory = nullptr;
  InventoryTrashHolder* trash = nullptr;
};

TEST_F(InventoryTrashHolderTest, ThrownStacksJoinAndClosingDropsOneBagAheadOfThePlayer) {
  inventory->Add(Find("Wood"), 5, 100);
  Open();
  Throw("Wood", 3);
  Throw("Wood", 2);
  ASSERT_EQ(trash->TrashItems().size(), 1u);
  EXPECT_EQ(trash->TrashItems()[0]->Quantity(), 5);
  EXPECT_EQ(inventory->GetItemCount(Find("Wood")), 0);
  EXPECT_TRUE(Bags().empty());  // nothing dropped while the inventory is open

  const engine::Transform& player = PlayerManager::Instance()->transform();
  const engine::Vec3 forward = player.Forward();
  const engine::Vec3 expected = player.Position() + engine::Vec3(2.0f * forward.x, 0.5f, 2.0f * forward.z);
  Close();
  std::vector<ItemsContainer*> bags = Bags();
  ASSERT_EQ(bags.size(), 1u);
  ItemsContainer* bag = bags[0];
  EXPECT_EQ(bag->Type(), ContainerType::Trash);
  EXPECT_LT(engine::math::Distance(bag->transform().Position(), expected), 1e-3f);
  EXPECT_EQ(CellsOf(*bag), (std::vector<Cell>{{"Wood", 5}}));
  auto* body = bag->GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->IsKinematic());  // thrown

  Wait(0.4);
  EXPECT_TRUE(trash->TrashItems().empty());
  ASSERT_EQ(inventory->Containers().size(), 1u);
  EXPECT_EQ(inventory->Containers()[0].Get(), bag);

  // It falls onto the snow and rests there.
  Wait(7.0);
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_LT(bag->transform().Position().y, expected.y - 0.2f);
  EXPECT_GT(bag->transform().Position().y, -0.5f);
}

TEST_F(InventoryTrashHolderTest, ClosingWithNothingThrownDropsNothing) {
  Open();
  Close();
  Wait(0.5);
  EXPECT_TRUE(Bags().empty());
  EXPECT_TRUE(inventory->Containers().empty());
}

TEST_F(InventoryTrashHolderTest, WhatIsThrownWhileABagIsNewGoesIntoThatBag) {
  inventory->Add(Find("Wood"), 4, 100);
  inventory->Add(Find("Knife"), 2, 80);  // two cells of one knife
  Open();
  Throw("Wood", 2);
  Close();
  ASSERT_EQ(Bags().size(), 1u);
  Wait(0.1);
  // Thrown before the bag was handed over for saving, and with the window
  // opened and closed once more.
  Open();
  Throw("Knife", 1);
  Throw("Knife", 1);
  Throw("Wood", 1);
  Close();
  Wait(0.4);
  const std::vector<ItemsContainer*> bags = Bags();
  ASSERT_EQ(bags.size(), 1u);
  EXPECT_EQ(CellsOf(*bags[0]), (std::vector<Cell>{{"Wood", 3}, {"Knife", 1}, {"Knife", 1}}));
  EXPECT_TRUE(trash->TrashItems().empty());
  // Thrown after the hand-over: pending for the next bag.
  Open();
  Throw("Wood", 1);
  EXPECT_EQ(CellsOf(*bags[0]).front(), (Cell{"Wood", 3}));
  Close();
  EXPECT_EQ(Bags().size(), 2u);
}

TEST_F(InventoryTrashHolderTest, ABagComesBackAfterASaveWhereItLayWithWhatItHeld) {
  inventory->Add(Find("Wood"), 6, 100);
  inventory->Add(Find("Axe"), 1, 55);
  Open();
  Throw("Wood", 6);
  Throw("Axe", 1);
  Close();
  Wait(7.0);  // thrown, settled
  ASSERT_EQ(Bags().size(), 1u);
  const engine::Vec3 lay = Bags()[0]->transform().Position();
  const std::vector<Cell> held = CellsOf(*Bags()[0]);
  SaveSystem::Instance()->Save(false);
  const std::string prefix = inventory->ContainerSaver()->SavePrefix();
  EXPECT_EQ(prefix, "SCENE_05Container");
  // The scene's four boxes (the cabin's, the yard's two, the elevator's crate), then the bag.
  EXPECT_EQ(world.Saves().Load<int>(prefix, -1), 5);
  EXPECT_TRUE(world.Saves().Exists("SCENE_05Container0004"));

  world.Restart();
  StartScene();
  Bind();
  const std::vector<ItemsContainer*> bags = Bags();
  ASSERT_EQ(bags.size(), 1u);
  EXPECT_EQ(CellsOf(*bags[0]), held);
  EXPECT_EQ(bags[0]->ContainerSlots()[1]->Condition(), 55);
  EXPECT_LT(engine::math::Distance(bags[0]->transform().Position(), lay), 1e-3f);
  auto* body = bags[0]->GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->IsKinematic());  // it rests where it was saved
  Wait(2.0);
  EXPECT_LT(engine::math::Distance(bags[0]->transform().Position(), lay), 1e-3f);
  ASSERT_EQ(inventory->Containers().size(), 5u);

  // Saved containers are read by their place in the ordered list: a box
  // placed after the others takes the record beyond theirs, and only what is
  // beyond all boxes is made again as a bag.
  engine::SceneObject* box = world.Build(
      R"({"name": "Box", "components": [{"type": "ItemsContainer",
          "fields": {"_type": "Predefined", "_containerName": "Zz Box"}}]})");
  ASSERT_NE(box, nullptr);
  engine::Destroy(&bags[0]->sceneObject());
  world.Run().Step(1.0f / 60.0f);
  inventory->LoadInventoryData();
  auto* boxContainer = box->GetComponent<ItemsContainer>();
  EXPECT_TRUE(boxContainer->IsFilledFromSave());
  EXPECT_EQ(CellsOf(*boxContainer), held);
  EXPECT_FLOAT_EQ(boxContainer->MaxWeight(), ItemsContainer::PredefinedMaxWeight);
  EXPECT_TRUE(Bags().empty());
}

}  // namespace
