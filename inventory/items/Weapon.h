#pragma once

#include "inventory/items/Item.h"

// Stand-in: a weapon or its ammunition. So far only the damage a shot deals;
// its kind, ammunition and wear come with the inventory.
class Weapon : public Item {
 public:
  float Damage = 0.0f;
};
