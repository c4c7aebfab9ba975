// World containers: their cells and weights when filled, authored content
// that a save takes the place of, deliveries, closing.
#include "inventory/containers/ItemsContainer.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/inventory/containers/ContainerWorld.h"

namespace {

using testsupport::Cell;
using testsupport::CellsOf;

class ItemsContainerTest : public testsupport::ContainerWorld {};

TEST_F(ItemsContainerTest, FillingGivesOneCellPerStackAndPerNonStackableUnit) {
  // A box takes 5 kg whatever it holds; any other kind only what it was
  // filled with.
  struct Case {
    ContainerType type;
    float maximum;
  };
  for (const Case& c : {Case{ContainerType::Predefined, 5.0f}, Case{ContainerType::Trash, 8.5f},
                        Case{ContainerType::Random, 8.5f}}) {
    ItemsContainer* crate = MakeContainer(c.type, {Slot(Find("Axe"), 3, 60), Slot(Find("Wood"), 4, 100)});
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(CellsOf(crate->ContainerSlots()),
              (std::vector<Cell>{{"Axe", 1, 60}, {"Axe", 1, 60}, {"Axe", 1, 60}, {"Wood", 4, 100}}))
        << engine::NameOf(c.type);
    EXPECT_FLOAT_EQ(crate->CurrentWeight(), 8.5f);
    EXPECT_FLOAT_EQ(crate->MaxWeight(), c.maximum) << engine::NameOf(c.type);
    EXPECT_FALSE(crate->CheckAvailableWeight(0.1f));  // full (or over) already
  }
  // The cabin's box took its authored content a second after the start.
  ItemsContainer* box = Box("Cabin Box");
  EXPECT_EQ(CellsOf(box->ContainerSlots()),
            (std::vector<Cell>{{"Bread", 2, 100}, {"CannedFish", 2, 100}, {"Hat2", 1, 70},
                               {"ClothRepairKit", 1, 100}, {"Money", 25, 100}}));
  EXPECT_NEAR(box->CurrentWeight(), 2.1f, 1e-4f);
  EXPECT_TRUE(box->CheckAvailableWeight(2.9f));
  EXPECT_FALSE(box->CheckAvailableWeight(3.0f));
}

TEST_F(ItemsContainerTest, ABoxFilledFromASaveIsNotRefilledByItsAuthoredContent) {
  engine::SceneObject* object = world.Build(R"({"name": "Shelf", "components": [
    {"type": "ItemsContainer", "fields": {"_type": "Predefined", "_containerName": "Shelf",
      "_predefinedSlots": [{"_item": "Bread", "_quantity": 3, "_condition": 100}]}}]})");
  ASSERT_NE(object, nullptr);
  auto* shelf = object->GetComponent<ItemsContainer>();
  Wait(0.1);
  shelf->PreloadSlots({Slot(Find("Wood"), 1, 100)});
  Wait(1.5);
  EXPECT_EQ(CellsOf(shelf->ContainerSlots()), (std::vector<Cell>{{"Wood", 1, 100}}));
  EXPECT_TRUE(shelf->IsFilledFromSave());
  // ... and it is kept for the inventory's save.
  bool kept = false;
  for (const auto& c : inventory->Containers()) kept = kept || c.Get() == shelf;
  EXPECT_TRUE(kept);
}

TEST_F(ItemsContainerTest, ADeliveryJoinsOnlyTheFirstStackOfItsItemAndAddsItsWeight) {
  ItemsContainer* box = MakeContainer(ContainerType::Shop, {Slot(Find("Arrow"), 3, 100), Slot(Find("Arrow"), 4, 100)});
  ASSERT_NE(box, nullptr);
  box->AddSlots({Slot(Find("Arrow"), 5, 100), Slot(Find("Knife"), 2, 90)});
  EXPECT_EQ(CellsOf(box->ContainerSlots()),
            (std::vector<Cell>{{"Arrow", 8, 100}, {"Arrow", 4, 100}, {"Knife", 1, 90}, {"Knife", 1, 90}}));
  const float weight = 12 * Find("Arrow")->Weight + 2 * Find("Knife")->Weight;
  EXPECT_NEAR(box->CurrentWeight(), weight, 1e-4f);
  EXPECT_GE(box->MaxWeight() + 1e-4f, weight);
}

TEST_F(ItemsContainerTest, ClosingEmptyDestroysABagButKeepsABox) {
  ItemsContainer* bag = MakeContainer(ContainerType::Trash, {Slot(Find("Wood"), 1, 100)});
  ItemsContainer* box = MakeContainer(ContainerType::Predefined, {Slot(Find("Wood"), 1, 100)});
  ASSERT_TRUE(bag != nullptr && box != nullptr);
  const engine::Ref<ItemsContainer> bagRef(bag), boxRef(box);
  bag->CloseContainer({});
  box->CloseContainer({});
  Wait(0.1);
  EXPECT_EQ(bagRef.Get(), nullptr);
  ASSERT_NE(boxRef.Get(), nullptr);
  EXPECT_TRUE(box->ContainerSlots().empty());
  EXPECT_FLOAT_EQ(box->CurrentWeight(), 0.0f);
  // A closed box holds copies of what it was given, not the given slots.
  auto given = std::make_shared<Slot>(Find("Bread"), 2, 80);
  box->CloseContainer({given});
  given->Clear();
  EXPECT_EQ(CellsOf(box->ContainerSlots()), (std::vector<Cell>{{"Bread", 2, 80}}));
}

}  // namespace
