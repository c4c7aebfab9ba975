/*
 * Keeps a slot's item, count, condition and link consistent as they change. Construction, AddItem
 * and ChangeCondition pass the condition through ClampCondition, and removing the last unit or
 * setting a null item ends in Clear, which restores the empty state. Mirrors pull values from
 * their linked slot through the two Update methods.
 */
#include "inventory/slots/Slot.h"

#include <algorithm>
#include <stdexcept>

#include "engine/data/FieldCodec.h"
#include "inventory/items/Food.h"

Slot::Slot(Item* item, int quantity, int condition)
    : item_(item), quantity_(quantity), condition_(ClampCondition(condition)) {
  if (item == nullptr) Clear();
}

// The shared_from_this base starts fresh, so a copy has no owner until a shared_ptr takes it, and
// until then it cannot be a link target.
Slot::Slot(const Slot& other)
    : std::enable_shared_from_this<Slot>(),
      item_(other.item_),
      quantity_(other.quantity_),
      condition_(other.condition_),
      linkedSlot_(other.linkedSlot_) {}

Slot& Slot::operator=(const Slot& other) {
  if (this == &other) return *this;
  item_ = other.item_;
  quantity_ = other.quantity_;
  condition_ = other.condition_;
  linkedSlot_ = other.linkedSlot_;
  return *this;
}

int Slot::ClampCondition(int condition) { return std::clamp(condition, 0, FullCondition); }

float Slot::Weight() const {
  const Item* item = GetItem();
  return item ? item->Weight * static_cast<float>(quantity_) : 0.0f;
}

bool Slot::IsHandable() const {
  const Item* item = GetItem();
  return item && item->IsHandable;
}

bool Slot::IsHotbarPlaceable() const {
  const Item* item = GetItem();
  return item && item->IsHotbarPlaceable;
}

void Slot::AddQuantity(int n) { quantity_ += n; }

void Slot::SubQuantity(int n) {
  // Tested before subtracting: taking 5 from 3 throws with 3 still held, while taking 3 clears
  // item and link too.
  if (quantity_ - n < 0) throw std::logic_error("Quantity is less than zero!");
  quantity_ -= n;
  if (quantity_ == 0) Clear();
}

void Slot::Clear() {
  item_.Reset();
  quantity_ = 0;
  condition_ = FullCondition;
  linkedSlot_.reset();
}

void Slot::AddItem(Item* item, int quantity, int condition) {
  item_ = item;
  quantity_ = quantity;
  condition_ = ClampCondition(condition);
  linkedSlot_.reset();
  if (item == nullptr) Clear();
}

// AddItem drops the old link, so the new one is set after it. If `linked` mirrors backpack slot B,
// the target becomes B; a target equal to this slot, or not shared-owned, leaves no link.
void Slot::AddLinkedItem(Item* item, int quantity, int condition, Slot* linked) {
  AddItem(item, quantity, condition);
  if (IsEmpty() || linked == nullptr) return;
  Slot* target = linked->LinkedSlot() ? linked->LinkedSlot() : linked;
  if (target != this) linkedSlot_ = target->weak_from_this();
}

// Unlike AddLinkedItem, does not follow the link of `linked`, so the caller must pass a slot that
// mirrors nothing. Null removes the link.
void Slot::AddLinkedSlot(Slot* linked) {
  if (linked == this) return;
  linkedSlot_ = linked ? linked->weak_from_this() : std::weak_ptr<Slot>();
}

void Slot::ChangeCondition(int value) { condition_ = ClampCondition(condition_ + value); }

void Slot::UpdateConditionFromLinkedSlot() {
  if (const Slot* linked = LinkedSlot()) condition_ = linked->condition_;
}

void Slot::UpdateQuantityFromLinkedSlot() {
  if (const Slot* linked = LinkedSlot()) quantity_ = linked->quantity_;
}

float Slot::GetRestoreValue(NeedType need) const {
  Item* item = GetItem();
  // Null is ruled out before typeid dereferences the item. The exact match justifies the
  // static_cast and gives 0 for classes derived from Food.
  if (item == nullptr || typeid(*item) != typeid(Food)) return 0.0f;
  return static_cast<const Food*>(item)->GetValue(need);
}

void Slot::Fields(engine::FieldVisitor& v) {
  v.Field("_item", item_);
  v.Field("_quantity", quantity_);
  v.Field("_condition", condition_);
}
