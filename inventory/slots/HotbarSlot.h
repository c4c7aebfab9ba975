#pragma once

#include "inventory/slots/Slot.h"

// A hotbar entry: a mirror of a backpack slot.
class HotbarSlot : public Slot {
 public:
  HotbarSlot() = default;
  // Without a link.
  HotbarSlot(Item* item, int quantity, int condition) : Slot(item, quantity, condition) {}
  // A copy that mirrors the same backpack slot as `other` (or `other` itself
  // when it is a backpack slot, i.e. has no link).
  explicit HotbarSlot(const Slot& other) : Slot(other) { LinkToSource(other); }
  HotbarSlot(const HotbarSlot& other) : HotbarSlot(static_cast<const Slot&>(other)) {}
  HotbarSlot& operator=(const HotbarSlot& other) = default;

 protected:
  void LinkToSource(const Slot& other) {
    if (IsEmpty()) {
      Clear();
    } else if (other.LinkedSlot() == nullptr) {
      SetLink(WeakOf(other));
    }
  }
};
