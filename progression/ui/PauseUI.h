#pragma once

#include "core/ui/Window.h"
#include "engine/core/Event.h"

// Stand-in: the pause window. So far only its close event exists; its
// content (sound, vibration, save and exit) comes with the screens.
class PauseUI : public Window {
 public:
  static inline engine::Event<> OnClosePauseWindow;
};
