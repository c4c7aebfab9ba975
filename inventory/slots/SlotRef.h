#pragma once

#include <memory>

#include "inventory/slots/Slot.h"

// A remembered slot that reads as null once it is gone. A slot owned by a
// collection (through std::shared_ptr) is watched through a weak handle; a
// slot owned otherwise is trusted to outlive the reference, as its owner
// promised by handing it over.
class SlotRef {
 public:
  SlotRef() = default;
  explicit SlotRef(Slot* slot) { Set(slot); }

  void Set(Slot* slot) {
    raw_ = slot;
    weak_ = slot != nullptr ? slot->weak_from_this() : std::weak_ptr<Slot>();
    shared_ = !weak_.expired();
  }
  void Reset() { Set(nullptr); }
  Slot* Get() const { return shared_ && weak_.expired() ? nullptr : raw_; }
  // True when `slot` is the remembered one and it is still there.
  bool Is(const Slot* slot) const { return slot != nullptr && Get() == slot; }

 private:
  Slot* raw_ = nullptr;
  std::weak_ptr<Slot> weak_;
  bool shared_ = false;
};
