#pragma once

#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"

class Item;

// The scene's numbering of items for saves: the id written for an item is
// its index in `_itemList` (templates/inventory/ItemsList.json). Saved games
// depend on that order, so entries are only ever appended; a committed save
// fixture in the tests fails when the order changes. Without a catalogue in
// the scene the inventory refuses to save or load.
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
