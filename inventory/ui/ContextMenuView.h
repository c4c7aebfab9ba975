#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Stand-in: so far only the coin event the balance listens to exists
// (coins taken through the context menu); the view itself comes later.
class ContextMenuView : public engine::Component {
 public:
  static inline engine::Event<int> OnGettingMoney;
};
