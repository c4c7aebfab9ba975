#include "progression/shop/ShopContainerHandler.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/progression/shop/ShopWorld.h"

namespace {

using shoptest::Cell;
using shoptest::ShopWorld;

class ShopContainerHandlerTest : public ShopWorld {};

// A worn axe and a stack of logs in the box go to disk with the game's full
// save (the box's own record: weight 1000, no place, the shop flag) and come
// back from it after a restart, the axe as worn as it was.
TEST_F(ShopContainerHandlerTest, TheBoxKeepsEachUnitsConditionAcrossAFullSaveAndARestart) {
  box->Container()->AddSlots({Slot(Find("Axe"), 1, 40), Slot(Find("Wood"), 5, 100), Slot(Find("Knife"), 2, 75)});
  ASSERT_TRUE(SaveSystem::Instance()->Save(false));
  const ::Container record = StoredBox();
  EXPECT_EQ(record.Conditions(), (std::vector<int32_t>{40, 100, 75, 75}));
  EXPECT_EQ(record.Counts(), (std::vector<int32_t>{1, 5, 1, 1}));
  EXPECT_FLOAT_EQ(record._maxWeight, ShopContainerHandler::RecordMaxWeight);
  EXPECT_TRUE(record.IsShop);
  EXPECT_EQ(record.Position(), engine::Vec3(0.0f));

  Restart();
  EXPECT_EQ(BoxCells(),
            (std::vector<Cell>{{"Axe", 1, 40}, {"Wood", 5, 100}, {"Knife", 1, 75}, {"Knife", 1, 75}}));
}

TEST_F(ShopContainerHandlerTest, WithoutARecordTheBoxIsEmptyAndAnEarlySaveKeepsTheRecord) {
  EXPECT_TRUE(BoxCells().empty());
  box->Container()->AddSlot(Slot(Find("Wood"), 3, 100));
  box->Save();
  Restart();
  // The inventory's save of a new game may run before the box has read its
  // record; it leaves the record alone.
  EXPECT_EQ(BoxCells(), (std::vector<Cell>{{"Wood", 3, 100}}));
  EXPECT_EQ(StoredBox().Counts(), (std::vector<int32_t>{3}));
}

}  // namespace
