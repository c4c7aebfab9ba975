#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Stand-in: the in-game HUD. So far only the pause button's event exists; the
// HUD itself (buttons, panels, tutorial handling) comes with the screens.
class GameUI : public engine::Component {
 public:
  static inline engine::Event<> OnPauseClick;
};
