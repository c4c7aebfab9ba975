/*
 * Checks the catalogue's mapping between items and ids in both directions, on the game scene's own
 * data: an item's id is its index in the list, and the object itself, not equal fields, decides
 * whether it belongs.
 */
#include "inventory/ItemsList.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "inventory/items/Tool.h"
#include "tests/inventory/InventoryWorld.h"

namespace {

using engine::LogLevel;

class ItemsListTest : public testsupport::InventoryWorld {};

TEST_F(ItemsListTest, AnItemsIdIsItsPositionInTheCatalogue) {
  const ItemsList* catalogue = ItemsList::Instance();
  ASSERT_NE(catalogue, nullptr);
  const auto& items = catalogue->Items();
  ASSERT_FALSE(items.empty());
  for (size_t id = 0; id < items.size(); ++id) {
    EXPECT_EQ(catalogue->GetItemID(items[id].Get()), static_cast<int>(id));
    EXPECT_EQ(catalogue->GetItem(static_cast<int>(id)), items[id].Get());
  }
  // Valid ids run from 0 to size - 1; one step past either end gives null.
  EXPECT_EQ(catalogue->GetItem(-1), nullptr);
  EXPECT_EQ(catalogue->GetItem(static_cast<int>(items.size())), nullptr);
}

TEST_F(ItemsListTest, AnItemOutsideTheCatalogueHasIdMinusOne) {
  engine::LogCapture log;
  Tool lookalike;  // the same fields as an authored axe, but another item
  const Tool* axe = Find<Tool>("Axe");
  lookalike.ItemType = axe->ItemType;
  lookalike.LocalName = axe->LocalName;
  lookalike.Weight = axe->Weight;
  EXPECT_EQ(ItemsList::Instance()->GetItemID(&lookalike), -1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Добавьте предмет в ItemsList!"));
  // Null gets the same -1 as an unlisted item.
  EXPECT_EQ(ItemsList::Instance()->GetItemID(nullptr), -1);
}

}  // namespace
