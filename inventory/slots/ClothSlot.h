#pragma once

#include "inventory/slots/Slot.h"

// A worn garment's position: a mirror of the backpack slot of the garment.
// Its condition changes land on that backpack slot.
class ClothSlot : public Slot {
 public:
  ClothSlot() = default;
  // Without a link.
  ClothSlot(Item* item, int quantity, int condition) : Slot(item, quantity, condition) {}
  // As HotbarSlot: linked to the copied slot's link, or to the copied slot.
  explicit ClothSlot(const Slot& other) : Slot(other) {
    if (IsEmpty()) {
      Clear();
    } else if (other.LinkedSlot() == nullptr) {
      SetLink(WeakOf(other));
    }
  }
  ClothSlot(const ClothSlot& other) : ClothSlot(static_cast<const Slot&>(other)) {}
  ClothSlot& operator=(const ClothSlot& other) = default;

  // Changes the linked backpack slot's condition and copies it; a cloth slot
  // without a link does nothing.
  void ChangeCondition(int value) override {
    Slot* linked = LinkedSlot();
    if (linked == nullptr) return;
    linked->ChangeCondition(value);
    condition_ = linked->Condition();
  }

 protected:
  struct Unlinked {};
  // Item, quantity and condition of `other`, without a link.
  ClothSlot(const Slot& other, Unlinked) : Slot(other) { SetLink({}); }
};
