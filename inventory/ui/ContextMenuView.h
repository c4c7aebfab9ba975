#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Stand-in: so far only the coin event the balance listens to exists
// (coins taken through the context menu) and closing it, which item use asks
// for, does nothing; the panel with the item's name, description and buttons
// comes with the context menu.
class ContextMenuView : public engine::Component {
 public:
  static inline engine::Event<int> OnGettingMoney;

  void HidePanel() {}
};
