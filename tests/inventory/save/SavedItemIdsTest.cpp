// Saved games name items by their position in the scene's item catalogue. The
// fixture beside this test is a backpack record written by the game (encoded
// with the game's password) with one entry for each item the catalogue held
// then, in catalogue order, entry k at condition 100 - k. Reading it must give
// the same items today: reordering or removing catalogue entries breaks every
// player's save, and this test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "inventory/ItemsList.h"
#include "inventory/items/Item.h"
#include "inventory/save/Container.h"
#include "inventory/save/InventorySaveSystem.h"
#include "tests/inventory/InventoryWorld.h"
#include "tests/support/FieldReading.h"

namespace {

// The catalogue when the fixture was written, in order.
const std::vector<std::string> kCatalogueThen = {
    "Axe", "Pickaxe", "Torch", "Knife", "Bow", "Pistol", "Rifle", "Arrow", "Bullet", "Wood",
    "Branch", "Stone", "Iron", "Skin", "RawMeat", "Feather", "PasswordNote", "Water", "Lemonade",
    "Meat", "Beans", "CannedFish", "Berries", "Stew", "Bread", "ChocolateBar", "Soup",
    "ForestTea", "Hat1", "Hat2", "Shirt1", "Shirt2", "Pants1", "Pants2", "Shoes1", "Shoes2",
    "ToolRepairKit", "WeaponRepairKit", "ClothRepairKit", "Money", "Key", "Light", "Battery",
    "Winch", "FathersNote", "StationNote", "CheckpointNote", "BonfireItem", "ShelterItem"};

class SavedItemIdsTest : public testsupport::InventoryWorld {
 protected:
  void SetUp() override {
    const std::filesystem::path fixture =
        std::filesystem::path(FROSTBOUND_SOURCE_DIR) / "tests/inventory/save/fixtures/InventorySlots";
    ASSERT_TRUE(std::filesystem::exists(fixture)) << fixture;
    std::filesystem::copy_file(fixture, world.Saves().PathOf("InventorySlots"),
                               std::filesystem::copy_options::overwrite_existing);
  }
  static std::vector<std::string> Names(const std::vector<Slot>& slots) {
    std::vector<std::string> names;
    for (const Slot& slot : slots) names.push_back(slot.GetItem()->Name());
    return names;
  }
};

TEST_F(SavedItemIdsTest, TheCommittedSaveLoadsAsTheSameItems) {
  const std::vector<Slot> loaded = InventorySaveSystem().LoadInventory();
  EXPECT_EQ(Names(loaded), kCatalogueThen);
  for (size_t k = 0; k < loaded.size(); ++k) {
    EXPECT_EQ(loaded[k].Condition(), 100 - static_cast<int>(k)) << kCatalogueThen[k];
  }
}

TEST_F(SavedItemIdsTest, UnderAReorderedCatalogueTheSameSaveReadsAsOtherItems) {
  // What the test above guards against: the same record read through a
  // catalogue with two entries swapped gives two other items.
  std::vector<std::string> swapped = kCatalogueThen;
  std::swap(swapped[0], swapped[3]);  // the axe and the knife
  std::string list;
  for (const std::string& name : swapped) list += (list.empty() ? "\"" : ", \"") + name + "\"";
  ItemsList reordered;
  ASSERT_TRUE(testsupport::FieldReading().Read(reordered, "{\"_itemList\": [" + list + "]}").empty());
  const Container record = world.Saves().Load<Container>("InventorySlots", Container{});
  const std::vector<std::string> names = Names(record.ToSlots(&reordered, "InventorySlots"));
  ASSERT_EQ(names.size(), kCatalogueThen.size());
  EXPECT_NE(names, kCatalogueThen);
  EXPECT_EQ(names[0], "Knife");
}

}  // namespace
