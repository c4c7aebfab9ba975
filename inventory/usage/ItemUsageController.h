#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "player/needs/ConsumeResult.h"

class InventoryManager;
class ContextMenuView;
class Item;
class Slot;

// Stand-in: what using an item means. So far a tool, or a weapon that is not
// ammunition, is taken into the hands unless it is the held item (same item
// and condition), a garment is worn, and the event that offers a food to the
// needs exists (each need answers through the callback, during the raise);
// eating and drinking through that event, consuming a unit and the sounds,
// the delay between two switches of the held item, closing the menu and
// repair kits come with item use.
class ItemUsageController {
 public:
  static inline engine::Event<Slot*, std::function<void(ConsumeResult)>> OnConsume;

  explicit ItemUsageController(InventoryManager* inventory);

  void Use(Slot* slot, ContextMenuView* contextView);

  // True for what using takes into the hands: exactly a Tool, or exactly a
  // Weapon that is not ammunition.
  static bool TakesIntoHands(const Item& item);

 private:
  engine::Ref<InventoryManager> inventory_;
};
