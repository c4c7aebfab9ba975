#pragma once

#include "inventory/items/Item.h"
#include "player/needs/NeedType.h"

// An item that is eaten or drunk. Hunger, Thirst, Energy and Temperature
// (exposed through GetRestoreValue) are what one unit adds to each need, as
// a share of that need's full value (0.25 restores a quarter).
class Food : public Item {
 public:
  enum class FoodTypes {
    Water = 0,
    Lemonade = 1,
    Meat = 2,
    Beans = 3,
    CannedFish = 4,
    Berries = 5,
    Stew = 6,
    Bread = 7,
    ChocoBar = 8,
    Soup = 9,
    ForestTea = 10,
  };

  FoodTypes Type = FoodTypes::Water;
  float Hunger = 0.0f;
  float Thirst = 0.0f;
  float Energy = 0.0f;
  float Temperature = 0.0f;

  // What one unit restores of `need`; 0 for a value that names no need.
  float GetValue(NeedType need) const;

  Item* GetItem() override { return this; }
  Food* GetFood() override { return this; }

  void Fields(engine::FieldVisitor& v);
};
ENGINE_ENUM_NAMES(Food::FoodTypes, Water, Lemonade, Meat, Beans, CannedFish, Berries, Stew, Bread,
                  ChocoBar, Soup, ForestTea)
