// The records of the world's boxes and bags: one per container in a fixed
// order, each given back to its own box, bags made again.
#include "inventory/containers/ContainersManager.h"

#include <gtest/gtest.h>

#include "core/SaveSystem.h"
#include "engine/scene/Transform.h"
#include "inventory/usage/InventoryTrashHolder.h"
#include "tests/inventory/containers/ContainerWorld.h"

namespace {

using testsupport::Cell;
using testsupport::CellsOf;

class ContainersManagerTest : public testsupport::ContainerWorld {
 protected:
  void SaveAndRelaunch() {
    ASSERT_TRUE(SaveSystem::Instance()->Save(false));
    world.Restart();
    StartScene();
    Bind();
    Wait(1.5);
  }
  ItemsContainer* EastSupplyBox() {
    ItemsContainer* east = nullptr;
    for (ItemsContainer* c : engine::FindAll<ItemsContainer>()) {
      if (c->Name() == "Supply Box" && (east == nullptr || c->transform().Position().x > east->transform().Position().x)) {
        east = c;
      }
    }
    return east;
  }
  std::vector<ItemsContainer*> Bags() {
    std::vector<ItemsContainer*> out;
    for (ItemsContainer* c : engine::FindAll<ItemsContainer>()) {
      if (c->Type() == ContainerType::Trash) out.push_back(c);
    }
    return out;
  }
};

TEST_F(ContainersManagerTest, BoxesOfOneNameGetTheirOwnContentBackWhateverTheSceneOrder) {
  ItemsContainer* west = Box("Supply Box");
  ItemsContainer* east = EastSupplyBox();
  ASSERT_NE(west, east);
  const std::vector<Cell> eastHeld = CellsOf(east->ContainerSlots());
  OpenContainer(west);
  bridge->View()->TakeAllClick();
  CloseInventory();
  ASSERT_TRUE(west->ContainerSlots().empty());

  // Saved, then loaded with the two boxes listed the other way round.
  inventory->SaveInventoryData();
  west->transform().SetAsLastSibling();
  inventory->LoadInventoryData();
  EXPECT_TRUE(west->ContainerSlots().empty());
  EXPECT_EQ(CellsOf(east->ContainerSlots()), eastHeld);

  // And across a restart.
  SaveAndRelaunch();
  EXPECT_TRUE(Box("Supply Box")->ContainerSlots().empty());
  EXPECT_TRUE(Box("Supply Box")->IsFilledFromSave());
  EXPECT_EQ(CellsOf(EastSupplyBox()->ContainerSlots()), eastHeld);
}

TEST_F(ContainersManagerTest, BoxesAndBagsAreSavedInOrderAndBagsAreMadeAgain) {
  // Two bags: wood in one, an axe in the other.
  inventory->Add(Find("Wood"), 3, 100);
  inventory->Add(Find("Axe"), 1, 40);
  for (const char* name : {"Wood", "Axe"}) {
    inventory->View()->OpenInventoryButtonPressed();
    inventory->DeleteToTrash(SlotOf(name), 1, false);
    CloseInventory();
    Wait(0.5);
    PlayerManager::Instance()->transform().SetPosition(PlayerManager::Instance()->transform().Position() +
                                                        engine::Vec3(0.0f, 0.0f, -3.0f));
  }
  ASSERT_EQ(Bags().size(), 2u);
  // What the cabin's box holds is changed too.
  OpenContainer(Box("Cabin Box"));
  inventory->ReplaceSlot(CellWith("Hat2"));
  CloseInventory();
  const std::vector<Cell> cabin = CellsOf(Box("Cabin Box")->ContainerSlots());

  SaveAndRelaunch();
  const std::string prefix = inventory->ContainerSaver()->SavePrefix();
  EXPECT_EQ(world.Saves().Load<int>(prefix, -1), 6);  // the scene's four boxes and the two bags
  EXPECT_EQ(CellsOf(Box("Cabin Box")->ContainerSlots()), cabin);
  EXPECT_EQ(Count("Hat2"), 1);
  std::vector<std::vector<Cell>> bags;
  for (ItemsContainer* bag : Bags()) {
    bags.push_back(CellsOf(bag->ContainerSlots()));
    EXPECT_EQ(bag->transform().Parent(), &inventory->GetComponent<InventoryTrashHolder>()->Containers()->transform());
  }
  std::sort(bags.begin(), bags.end(), [](const auto& a, const auto& b) { return a.front().item < b.front().item; });
  EXPECT_EQ(bags, (std::vector<std::vector<Cell>>{{{"Axe", 1, 40}}, {{"Wood", 1, 100}}}));
  EXPECT_EQ(inventory->Containers().size(), 6u);
}

TEST_F(ContainersManagerTest, ADestroyedBagIsForgotten) {
  ItemsContainer* bag = MakeContainer(ContainerType::Trash, {Slot(Find("Wood"), 1, 100)});
  inventory->SaveContainerToManager(bag);
  inventory->SaveContainerToManager(bag);
  const size_t kept = inventory->Containers().size();
  engine::Destroy(&bag->sceneObject());
  EXPECT_EQ(inventory->Containers().size(), kept - 1);
  // A bag emptied and closed is gone at once: it cannot be opened again.
  ItemsContainer* other = MakeContainer(ContainerType::Trash, {Slot(Find("Wood"), 1, 100)});
  OpenContainer(other);
  inventory->ReplaceSlot(CellWith("Wood"));
  CloseInventory();
  EXPECT_FALSE(other->IsAlive());
  EXPECT_FALSE(bridge->IsContainerOpen());
}

}  // namespace
