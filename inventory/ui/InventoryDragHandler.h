#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "inventory/items/ItemFilterType.h"

// Stand-in: so far only its announcements exist: coins dropped from a drag
// (the balance listens) and a change of the inventory by a drop (the
// inventory refreshes), and a drag's start and end and a repair by a kit (the
// sounds listen); dragging itself, which raises them, comes with drag and
// drop.
class InventoryDragHandler : public engine::Component {
 public:
  static inline engine::Event<int> OnGettingMoney;
  static inline engine::Event<> OnStartDrag;
  static inline engine::Event<> OnFinishDrag;
  // What the kit repaired: its category.
  static inline engine::Event<ItemFilterType> OnRepair;
  engine::Event<> OnInventoryChanged;
};
