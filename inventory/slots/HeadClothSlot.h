#pragma once

#include "inventory/slots/ClothSlot.h"

// The head position of the worn clothes. Made from an item and a quantity it
// starts at full condition; a copy takes item, quantity and condition without
// a link (the inventory links it afterwards).
class HeadClothSlot : public ClothSlot {
 public:
  HeadClothSlot() = default;
  HeadClothSlot(Item* item, int quantity) : ClothSlot(item, quantity, FullCondition) {}
  explicit HeadClothSlot(const Slot& other) : ClothSlot(other, Unlinked{}) {}
  HeadClothSlot(const HeadClothSlot& other) : HeadClothSlot(static_cast<const Slot&>(other)) {}
  HeadClothSlot& operator=(const HeadClothSlot& other) = default;
};
