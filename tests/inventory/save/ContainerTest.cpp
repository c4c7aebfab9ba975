/*
 * Tests the saved form of slots: three parallel lists of item ids, counts and conditions, where
 * index k in each describes one entry. FromSlot and FromSlots write the record and ToSlots reads
 * it back, both relying on ItemsList to turn items into ids and ids into items. Writing leaves out
 * empty slots, and reading drops bad entries with a warning but keeps the rest.
 */
#include "inventory/save/Container.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "inventory/ItemsList.h"
#include "inventory/items/Consumable.h"
#include "inventory/items/Item.h"
#include "tests/inventory/InventoryWorld.h"

namespace {

using engine::LogLevel;

// The item members call Find in their initialisers, which run after the base class is constructed
// and before the test body.
class ContainerTest : public testsupport::InventoryWorld {
 protected:
  int Id(Item* item) { return ItemsList::Instance()->GetItemID(item); }
  Item* wood = Find("Wood");
  Item* knife = Find("Knife");
};

TEST_F(ContainerTest, StackablesGiveOneEntryAndOthersOneEntryPerUnit) {
  std::vector<std::shared_ptr<Slot>> backpack(9);
  for (auto& s : backpack) s = std::make_shared<Slot>();
  // The wood stays one entry of 5, while the two knives become two entries of 1, each at condition
  // 60. The seven empty positions write nothing, so the positions 3 and 7 are not kept.
  backpack[3] = std::make_shared<Slot>(wood, 5, 100);
  backpack[7] = std::make_shared<Slot>(knife, 2, 60);
  const Container record = Container::FromSlots(backpack);
  EXPECT_EQ(record.IDs(), (std::vector<int32_t>{Id(wood), Id(knife), Id(knife)}));
  EXPECT_EQ(record.Counts(), (std::vector<int32_t>{5, 1, 1}));
  EXPECT_EQ(record.Conditions(), (std::vector<int32_t>{100, 60, 60}));
  EXPECT_FLOAT_EQ(record._maxWeight, 0.0f);
  EXPECT_FALSE(record.IsShop);
}

TEST_F(ContainerTest, AnEmptySlotGivesThreeEmptyLists) {
  const Container record = Container::FromSlot(Slot());
  EXPECT_TRUE(record.IDs().empty());
  EXPECT_TRUE(record.Counts().empty());
  EXPECT_TRUE(record.Conditions().empty());
}

TEST_F(ContainerTest, AWorldContainerKeepsItsPlaceAndKind) {
  std::vector<Slot*> cells;
  Slot wood3(wood, 3, 100);
  cells.push_back(&wood3);
  const Container record =
      Container::FromSlots(25.0f, cells, engine::Vec3{1, 2, 3}, engine::Vec3{0, 90, 0}, true);
  EXPECT_FLOAT_EQ(record._maxWeight, 25.0f);
  EXPECT_FLOAT_EQ(record.Position().y, 2.0f);
  EXPECT_FLOAT_EQ(record.Angle().y, 90.0f);
  EXPECT_TRUE(record.IsShop);
  EXPECT_EQ(record.Counts(), (std::vector<int32_t>{3}));
}

TEST_F(ContainerTest, ReadingSkipsWhatCannotBeLoadedAndGoesOn) {
  engine::LogCapture log;
  Container record;
  const int size = static_cast<int>(ItemsList::Instance()->Items().size());
  // The lists hold 8, 7 and 9 values on purpose. Entries 1 and 2 fall outside the catalogue, whose
  // last id is size - 1; entries 3 and 4 have counts below 1.
  record._itemsIds = {Id(wood), -1, size, Id(knife), Id(wood), Id(knife), Id(knife), Id(wood)};
  record._itemsCounts = {4, 1, 1, 0, -2, 1, 1};
  record._itemsConditions = {100, 100, 100, 100, 100, 150, -7, 100, 100};
  const std::vector<Slot> slots = record.ToSlots(ItemsList::Instance(), "TestRecord");
  ASSERT_EQ(slots.size(), 3u);  // entries 0, 5 and 6; 7 has no count
  EXPECT_EQ(slots[0].GetItem(), wood);
  EXPECT_EQ(slots[0].Quantity(), 4);
  EXPECT_EQ(slots[1].GetItem(), knife);
  EXPECT_EQ(slots[1].Condition(), 100);  // 150 clamped
  EXPECT_EQ(slots[2].Condition(), 0);    // -7 clamped
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "different lengths"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "The item id -1"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "The count 0"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "The condition 150"));
}

TEST_F(ContainerTest, AnItemMissingFromTheCatalogueIsSavedAsMinusOne) {
  engine::LogCapture log;
  Item* stray = Find("Wood");
  Consumable lookalike;
  // Matching stackability keeps the 2 units in one entry; the item itself is still not in the
  // catalogue.
  lookalike.IsStackable = stray->IsStackable;
  const Container record = Container::FromSlot(Slot(&lookalike, 2, 100));
  EXPECT_EQ(record.IDs(), (std::vector<int32_t>{-1}));
  // The count is written even though the id is -1, so the lists stay equal in length.
  EXPECT_EQ(record.Counts(), (std::vector<int32_t>{2}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Добавьте предмет в ItemsList!"));
}

}  // namespace
