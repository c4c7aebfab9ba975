#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Stand-in: so far only its announcements exist: coins dropped from a drag
// (the balance listens) and a change of the inventory by a drop (the
// inventory refreshes); dragging itself comes with drag and drop.
class InventoryDragHandler : public engine::Component {
 public:
  static inline engine::Event<int> OnGettingMoney;
  engine::Event<> OnInventoryChanged;
};
