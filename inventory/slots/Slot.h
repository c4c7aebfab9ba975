#pragma once

#include <typeinfo>

#include "engine/core/Ref.h"
#include "inventory/items/Food.h"
#include "inventory/items/Item.h"
#include "player/needs/NeedType.h"

// Stand-in: one inventory cell. So far an item, a count and a condition and
// what one unit restores of a need; links, stacking and conditions' rules
// come with the inventory.
class Slot {
 public:
  Slot() = default;
  Slot(Item* item, int quantity, int condition) : item_(item), quantity_(quantity), condition_(condition) {}

  Item* GetItem() const { return item_.Get(); }
  int Quantity() const { return quantity_; }
  int Condition() const { return condition_; }

  // What one unit restores of `need`: 0 unless the item is exactly a Food.
  float GetRestoreValue(NeedType need) const {
    Item* item = GetItem();
    if (item == nullptr || typeid(*item) != typeid(Food)) return 0.0f;
    return static_cast<const Food*>(item)->GetValue(need);
  }

 private:
  engine::Ref<Item> item_;
  int quantity_ = 0;
  int condition_ = 100;
};
