#pragma once

#include <string>
#include <vector>

class Item;
class StartInventoryItemsSettings;

// The authored item data as the inventory reads it.
struct ItemsCatalogueData {
  // The catalogue's list, in id order (entries may be null).
  std::vector<const Item*> catalogue;
  // Every item definition of the data.
  std::vector<const Item*> items;
  // The start inventories and chest presets.
  std::vector<const StartInventoryItemsSettings*> presets;
  // Positions of the backpack the presets go into.
  int backpackSize = 0;
};

// Checks the authored items and returns one warning per problem (each also
// logged): an empty or doubled catalogue entry, an item missing from the
// catalogue (it would be saved as -1), two items with one name or name key
// (notes may share one when their headers differ), a stackable item with a
// condition (stacks merge and lose conditions), an item without an icon, a
// note without its picture, and a preset with empty items, counts of 0 or
// less, conditions outside 0..100 or more positions than the backpack has.
std::vector<std::string> CheckItemsCatalogue(const ItemsCatalogueData& data);
