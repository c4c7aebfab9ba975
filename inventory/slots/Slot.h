#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "player/needs/NeedType.h"

class Item;

// One cell of an item collection: an item definition, a unit count and a
// condition from 0 to 100. Mirrors (hotbar entries, worn clothes, the held
// item) link to the backpack slot they show.
//
// Invariants: an empty slot has quantity 0, no link and condition 100; a link
// never points at a slot that has a link itself (links never chain); the
// condition stays within 0..100.
//
// Links are weak: a slot can only be linked to while it is owned by a
// collection through std::shared_ptr (made with std::make_shared); a link to
// a slot that is gone reads as none. The position a slot plays is told by its
// class (HotbarSlot, the clothes slots, TrashSlot, ContainerSlot).
class Slot : public std::enable_shared_from_this<Slot> {
 public:
  static constexpr int FullCondition = 100;

  Slot() = default;
  Slot(Item* item, int quantity, int condition);
  // Item, quantity and condition; the link is the copied slot's link.
  Slot(const Slot& other);
  Slot& operator=(const Slot& other);
  virtual ~Slot() = default;

  Item* GetItem() const { return item_.Get(); }
  bool IsEmpty() const { return item_.Get() == nullptr; }
  int Quantity() const { return quantity_; }
  int Condition() const { return condition_; }
  // The backpack slot this one mirrors; null when none (or when it is gone).
  Slot* LinkedSlot() const { return linkedSlot_.lock().get(); }
  // Weight of one unit times the quantity; 0 when empty.
  float Weight() const;
  bool IsHandable() const;
  bool IsHotbarPlaceable() const;

  void AddQuantity(int n);
  // Throws std::logic_error("Quantity is less than zero!") when fewer than
  // `n` units are held, and then changes nothing; clears the slot at 0.
  void SubQuantity(int n);
  void Clear();
  // Holds `quantity` units of `item` at `condition` (kept within 0..100),
  // mirroring nothing.
  void AddItem(Item* item, int quantity, int condition);
  // As AddItem, then mirrors `linked` (or what `linked` itself mirrors, so
  // links never chain); a null `linked` leaves the slot unlinked.
  void AddLinkedItem(Item* item, int quantity, int condition, Slot* linked);
  // Links to exactly `linked`.
  void AddLinkedSlot(Slot* linked);
  // condition = clamp(condition + value, 0, 100); wear passes a negative
  // value, repair a positive one.
  virtual void ChangeCondition(int value);
  void UpdateConditionFromLinkedSlot();
  void UpdateQuantityFromLinkedSlot();
  // What one unit restores of `need`: 0 unless the item is exactly a Food.
  float GetRestoreValue(NeedType need) const;

  // Authored form (start presets, container contents): item, quantity,
  // condition.
  void Fields(engine::FieldVisitor& v);

 protected:
  // `slot` as a link target (none when it is not shared-owned).
  static std::weak_ptr<Slot> WeakOf(const Slot& slot) {
    return std::const_pointer_cast<Slot>(slot.weak_from_this().lock());
  }
  void SetLink(std::weak_ptr<Slot> link) { linkedSlot_ = std::move(link); }
  static int ClampCondition(int condition);

  engine::Ref<Item> item_;
  int quantity_ = 0;
  int condition_ = FullCondition;
  std::weak_ptr<Slot> linkedSlot_;
};
