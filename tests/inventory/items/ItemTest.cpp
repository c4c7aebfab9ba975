/*
 * Checks the typed accessors of items: an object of each kind returns itself from its own accessor
 * and from GetItem, and throws std::logic_error from the accessors of the other kinds. Further
 * tests cover the text of that error, the default category with two fixed enumerator values, and
 * how Food maps a need to one of its fields.
 */
#include "inventory/items/Item.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "inventory/items/Cloth.h"
#include "inventory/items/Consumable.h"
#include "inventory/items/Food.h"
#include "inventory/items/Misc.h"
#include "inventory/items/Money.h"
#include "inventory/items/QuestItem.h"
#include "inventory/items/Repair.h"
#include "inventory/items/Tool.h"
#include "inventory/items/Weapon.h"

namespace {

// The accessor of each kind, by name.
const std::pair<const char*, std::function<Item*(Item&)>> kAccessors[] = {
    {"GetTool", [](Item& i) -> Item* { return i.GetTool(); }},
    {"GetMisc", [](Item& i) -> Item* { return i.GetMisc(); }},
    {"GetConsumable", [](Item& i) -> Item* { return i.GetConsumable(); }},
    {"GetFood", [](Item& i) -> Item* { return i.GetFood(); }},
    {"GetCloth", [](Item& i) -> Item* { return i.GetCloth(); }},
    {"GetWeapon", [](Item& i) -> Item* { return i.GetWeapon(); }},
    {"GetRepair", [](Item& i) -> Item* { return i.GetRepair(); }},
    {"GetMoney", [](Item& i) -> Item* { return i.GetMoney(); }},
    {"GetQuest", [](Item& i) -> Item* { return i.GetQuest(); }},
};

TEST(Item, EachKindAnswersItsOwnAccessorAndGetItemAndFailsTheOthers) {
  Tool tool;
  Misc misc;
  Consumable consumable;
  Food food;
  Cloth cloth;
  Weapon weapon;
  Repair repair;
  Money money;
  QuestItem quest;
  // Must keep the order of kAccessors: the loops take equal indices to mean the accessor that
  // succeeds. Nine kinds against nine accessors make 81 calls, of which 9 return the item and 72
  // throw.
  Item* kinds[] = {&tool, &misc, &consumable, &food, &cloth, &weapon, &repair, &money, &quest};
  for (size_t k = 0; k < std::size(kinds); ++k) {
    Item& item = *kinds[k];
    EXPECT_EQ(item.GetItem(), &item);
    for (size_t a = 0; a < std::size(kAccessors); ++a) {
      const auto& [name, accessor] = kAccessors[a];
      if (a == k) {
        EXPECT_EQ(accessor(item), &item) << name;
      } else {
        EXPECT_THROW(accessor(item), std::logic_error) << name << " of kind " << k;
      }
    }
  }
}

TEST(Item, AWrongDowncastNamesTheAccessor) {
  Cloth cloth;
  EXPECT_EQ(cloth.GetCloth(), &cloth);
  try {
    cloth.GetWeapon();
    // Reached only if GetWeapon returns; without it the test would pass when nothing is thrown.
    FAIL() << "GetWeapon of a cloth did not fail";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("GetWeapon"), std::string::npos) << e.what();
  }
}

TEST(Item, NewItemsAreOfTheOtherCategory) {
  Misc misc;
  EXPECT_EQ(misc.ItemType, ItemFilterType::Other);
  // Pins the numeric values, so inserting or reordering enumerators shows up here; 2147483647 is
  // the largest 32-bit signed integer.
  EXPECT_EQ(static_cast<int>(ItemFilterType::None), 2147483647);
  EXPECT_EQ(static_cast<int>(ItemFilterType::Note), 11);
}

TEST(Food, ValueNamesTheNeedAndIsZeroForAnyOtherValue) {
  Food food;
  // Four different values, so that two needs swapped in GetValue cannot go unnoticed.
  food.Hunger = 0.4f;
  food.Thirst = 0.1f;
  food.Energy = 0.2f;
  food.Temperature = 0.05f;
  EXPECT_FLOAT_EQ(food.GetValue(NeedType::Hunger), 0.4f);
  EXPECT_FLOAT_EQ(food.GetValue(NeedType::Thirst), 0.1f);
  EXPECT_FLOAT_EQ(food.GetValue(NeedType::Energy), 0.2f);
  EXPECT_FLOAT_EQ(food.GetValue(NeedType::Temperature), 0.05f);
  // The casts make needs that match none of the four above; they must give 0, not some field's
  // value or an exception.
  for (int outside : {-1, 4, 100}) {
    EXPECT_FLOAT_EQ(food.GetValue(static_cast<NeedType>(outside)), 0.0f) << outside;
  }
}

}  // namespace
