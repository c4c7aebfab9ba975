/*
 * Saves the backpack, hotbar, worn clothes and active slot number through InventorySaveSystem,
 * then checks that each landed under its own key and loads back. The store belongs to the
 * fixture's world, so the test can look at keys directly or delete them. Missing keys must load as
 * empty lists and as 0.
 */
#include "inventory/save/InventorySaveSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "inventory/ItemsList.h"
#include "tests/inventory/InventoryWorld.h"

namespace {

class InventorySaveSystemTest : public testsupport::InventoryWorld {
 protected:
  InventorySaveSystem saves;
  Item* wood = Find("Wood");
  Item* axe = Find("Axe");
  Item* hat = Find("Hat1");
};

TEST_F(InventorySaveSystemTest, EachCollectionHasItsOwnKey) {
  std::vector<std::shared_ptr<Slot>> backpack = {std::make_shared<Slot>(wood, 5, 100),
                                                 std::make_shared<Slot>(),
                                                 std::make_shared<Slot>(axe, 1, 70)};
  std::vector<std::shared_ptr<HotbarSlot>> hotbar = {std::make_shared<HotbarSlot>(axe, 1, 70)};
  saves.SaveInventory(backpack);
  saves.SaveHotbar(hotbar);
  saves.SaveHeadClothes(Slot(hat, 1, 30));
  saves.SaveBodyClothes(Slot());
  saves.SaveActiveSlotNumber(-1);

  for (const char* key : {"InventorySlots", "HotbarSlots", "ClothesHeadSlots", "ClothesBodySlots",
                          "ActiveSlotNumber"}) {
    EXPECT_TRUE(world.Saves().Exists(key)) << key;
  }
  // An empty slot still writes a record. The default passed here would also read as empty, so it
  // is the Exists check above that proves the key was written.
  const Container body = world.Saves().Load<Container>("ClothesBodySlots", Container{});
  EXPECT_TRUE(body.IDs().empty());

  const std::vector<Slot> loaded = saves.LoadInventory();
  // The empty middle position is not saved: three slots load as two, and the axe moves from index
  // 2 to index 1.
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded[0].GetItem(), wood);
  EXPECT_EQ(loaded[0].Quantity(), 5);
  EXPECT_EQ(loaded[1].GetItem(), axe);
  EXPECT_EQ(loaded[1].Condition(), 70);
  const std::vector<HotbarSlot> entries = saves.LoadHotbar();
  ASSERT_EQ(entries.size(), 1u);
  // Links are not part of the record, so a loaded entry has none until one is set again.
  EXPECT_EQ(entries[0].LinkedSlot(), nullptr);
  const std::vector<ClothSlot> head = saves.LoadHeadCloth();
  ASSERT_EQ(head.size(), 1u);
  EXPECT_EQ(head[0].GetItem(), hat);
  EXPECT_EQ(head[0].Condition(), 30);
  EXPECT_TRUE(saves.LoadBodyCloth().empty());
  // A saved -1 comes back unchanged, distinct from the 0 given for a missing key.
  EXPECT_EQ(saves.LoadActiveSlotNumber(), -1);
}

TEST_F(InventorySaveSystemTest, MissingKeysLoadAsEmptyAndZero) {
  for (const char* key : {"InventorySlots", "HotbarSlots", "ClothesLegsSlots", "ClothesFeetSlots",
                          "ActiveSlotNumber"}) {
    // Removes whatever the world may have saved already, so the loads below really meet absent
    // keys.
    world.Saves().Delete(key);
  }
  EXPECT_TRUE(saves.LoadInventory().empty());
  EXPECT_TRUE(saves.LoadHotbar().empty());
  EXPECT_TRUE(saves.LoadLegsCloth().empty());
  EXPECT_TRUE(saves.LoadFeetCloth().empty());
  EXPECT_EQ(saves.LoadActiveSlotNumber(), 0);
}

}  // namespace
