#pragma once

#include "core/ui/Window.h"
#include "engine/core/Event.h"

// Stand-in: the pause window. So far only its close event and the sound
// switch's announcement exist (the music listens; nothing raises it yet);
// its content (sound, vibration, save and exit) comes with the screens.
class PauseUI : public Window {
 public:
  static inline engine::Event<> OnClosePauseWindow;
  // The sound switch was flipped.
  static inline engine::Event<> OnChangeSound;
};
