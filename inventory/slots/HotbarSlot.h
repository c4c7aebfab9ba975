#pragma once

#include "inventory/slots/Slot.h"

// A hotbar entry: a mirror of a backpack slot.
class HotbarSlot : public Slot {
 public:
  HotbarSlot() = default;
  // Without a link.
  HotbarSlot(Item* item, int quantity, int condition) : Slot(item, quantity, condition) {}
  // Item, quantity and condition; linked to the copied slot's link, or to the
  // copied slot itself when it has none (so a copy of a hotbar entry mirrors
  // the same backpack slot).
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
