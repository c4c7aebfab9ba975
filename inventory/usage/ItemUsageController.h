#pragma once

#include "engine/core/Ref.h"

class InventoryManager;
class ContextMenuView;
class Slot;

// Stand-in: what using an item means. So far a tool, or a weapon that is not
// ammunition, is taken into the hands unless it is the held item (same item
// and condition), and a garment is worn; eating and drinking through the
// needs, the delay between two switches of the held item, closing the menu
// and repair kits come with item use.
class ItemUsageController {
 public:
  explicit ItemUsageController(InventoryManager* inventory);

  void Use(Slot* slot, ContextMenuView* contextView);

 private:
  engine::Ref<InventoryManager> inventory_;
};
