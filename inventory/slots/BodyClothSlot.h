#pragma once

#include "inventory/slots/ClothSlot.h"

// The body position of the worn clothes. Made from an item and a quantity it
// starts at full condition; a copy takes item, quantity and condition without
// a link (the inventory links it afterwards).
class BodyClothSlot : public ClothSlot {
 public:
  BodyClothSlot() = default;
  BodyClothSlot(Item* item, int quantity) : ClothSlot(item, quantity, FullCondition) {}
  explicit BodyClothSlot(const Slot& other) : ClothSlot(other, Unlinked{}) {}
  BodyClothSlot(const BodyClothSlot& other) : BodyClothSlot(static_cast<const Slot&>(other)) {}
  BodyClothSlot& operator=(const BodyClothSlot& other) = default;
};
