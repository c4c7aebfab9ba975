/*
 * Translates between items and their save ids by position in one list: a linear search by pointer
 * one way, a bounds-checked index the other.
 */
#include "inventory/ItemsList.h"

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "inventory/items/Item.h"

int ItemsList::GetItemID(const Item* item) const {
  if (item != nullptr) {
    for (size_t i = 0; i < itemList_.size(); ++i) {
      if (itemList_[i].Get() == item) return static_cast<int>(i);
    }
  }
  engine::Log::Error("Добавьте предмет в ItemsList!");
  return -1;
}

void ItemsList::Fields(engine::FieldVisitor& v) { v.Field("_itemList", itemList_); }

Item* ItemsList::GetItem(int id) const {
  // The -1 of a failed GetItemID therefore comes back as null.
  if (id < 0 || static_cast<size_t>(id) >= itemList_.size()) return nullptr;
  return itemList_[static_cast<size_t>(id)].Get();
}
