#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Stand-in: the pause window. So far only its close event exists; the window
// comes with the in-game screens.
class PauseUI : public engine::Component {
 public:
  static inline engine::Event<> OnClosePauseWindow;
};
