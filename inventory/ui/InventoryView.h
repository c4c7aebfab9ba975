#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

// Stand-in: the inventory window. So far only the events the message canvas
// and the tooltip listen to exist; the window comes with the inventory's
// screens.
class InventoryView : public engine::Component {
 public:
  static inline engine::Event<> OnOpenInventory;
  static inline engine::Event<> OnCloseInventory;
  // The coin panel's position and the tooltip's text.
  static inline engine::Event<engine::Vec3, std::string> OnDescriptionMoneyPanelClick;
};
