#pragma once

#include "inventory/slots/ClothSlot.h"

// The feet position of the worn clothes. Made from an item and a quantity it
// starts at full condition; a copy takes item, quantity and condition without
// a link (the inventory links it afterwards).
class FeetClothSlot : public ClothSlot {
 public:
  FeetClothSlot() = default;
  FeetClothSlot(Item* item, int quantity) : ClothSlot(item, quantity, FullCondition) {}
  explicit FeetClothSlot(const Slot& other) : ClothSlot(other, Unlinked{}) {}
  FeetClothSlot(const FeetClothSlot& other) : FeetClothSlot(static_cast<const Slot&>(other)) {}
  FeetClothSlot& operator=(const FeetClothSlot& other) = default;
};
