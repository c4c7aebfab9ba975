#pragma once

#include "inventory/items/Item.h"
#include "player/needs/NeedType.h"

// Stand-in: something to eat or drink. So far only what one unit restores of
// each need, in the needs' own units; its kind, the authored form and the
// typed accessors come with the inventory.
class Food : public Item {
 public:
  float Hunger = 0.0f;
  float Thirst = 0.0f;
  float Energy = 0.0f;
  float Temperature = 0.0f;

  // What one unit restores of `need`; 0 for a value that names no need.
  float GetValue(NeedType need) const {
    switch (need) {
      case NeedType::Temperature: return Temperature;
      case NeedType::Energy: return Energy;
      case NeedType::Thirst: return Thirst;
      case NeedType::Hunger: return Hunger;
    }
    return 0.0f;
  }
};
