#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Stand-in: so far only the coin event the balance listens to exists
// (coins dropped from a drag); the view itself comes later.
class InventoryDragHandler : public engine::Component {
 public:
  static inline engine::Event<int> OnGettingMoney;
};
