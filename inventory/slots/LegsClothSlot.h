#pragma once

#include "inventory/slots/ClothSlot.h"

// The legs position of the worn clothes. Made from an item and a quantity it
// starts at full condition; a copy takes item, quantity and condition without
// a link (the inventory links it afterwards).
class LegsClothSlot : public ClothSlot {
 public:
  LegsClothSlot() = default;
  LegsClothSlot(Item* item, int quantity) : ClothSlot(item, quantity, FullCondition) {}
  explicit LegsClothSlot(const Slot& other) : ClothSlot(other, Unlinked{}) {}
  LegsClothSlot(const LegsClothSlot& other) : LegsClothSlot(static_cast<const Slot&>(other)) {}
  LegsClothSlot& operator=(const LegsClothSlot& other) = default;
};
