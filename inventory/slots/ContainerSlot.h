#pragma once

#include "inventory/slots/Slot.h"

// A slot kept in a world container. A copy takes item, quantity and
// condition, without a link.
class ContainerSlot : public Slot {
 public:
  ContainerSlot() = default;
  ContainerSlot(Item* item, int quantity, int condition) : Slot(item, quantity, condition) {}
  explicit ContainerSlot(const Slot& other)
      : Slot(other.GetItem(), other.Quantity(), other.Condition()) {}
  ContainerSlot(const ContainerSlot& other) : ContainerSlot(static_cast<const Slot&>(other)) {}
  ContainerSlot& operator=(const ContainerSlot& other) = default;
};
