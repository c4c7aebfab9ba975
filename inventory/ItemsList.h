#pragma once

#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"

class Item;

// The item catalogue of a game scene: an item's id is its position in the
// authored list, and that id is what every saved collection stores, so the
// order must stay stable between versions (new items go at the end).
class ItemsList : public SingletonBehaviour<ItemsList> {
 public:
  const std::vector<engine::Ref<Item>>& Items() const { return itemList_; }
  // The item's position; -1 with the error "Добавьте предмет в ItemsList!"
  // when the catalogue does not list it.
  int GetItemID(const Item* item) const;
  // The item at `id`; null for an id outside the catalogue.
  Item* GetItem(int id) const;

  void Fields(engine::FieldVisitor& v);

 private:
  std::vector<engine::Ref<Item>> itemList_;
};
