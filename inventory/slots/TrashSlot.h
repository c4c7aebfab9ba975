#pragma once

#include "inventory/slots/Slot.h"

// The trash target. A copy takes item and quantity at full condition, without
// a link.
class TrashSlot : public Slot {
 public:
  TrashSlot() = default;
  TrashSlot(Item* item, int quantity) : Slot(item, quantity, FullCondition) {}
  explicit TrashSlot(const Slot& other) : Slot(other.GetItem(), other.Quantity(), FullCondition) {}
  TrashSlot(const TrashSlot& other) : TrashSlot(static_cast<const Slot&>(other)) {}
  TrashSlot& operator=(const TrashSlot& other) = default;
};
