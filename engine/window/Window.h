#pragma once

#include <SDL.h>

#include <string>

#include "engine/window/SdlInput.h"
#include "engine/window/WindowSettings.h"

namespace engine {

class Engine;

// The desktop window: an SDL2 window with an OpenGL 3.3 core context, whose
// events feed the engine (input, focus, pause, quit, screen size) and whose
// mouse follows the engine's cursor state (hidden, locked).
//
// Errors: run time: Open gives false with `error` (no display, no OpenGL 3.3).
class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Whether a video display can be opened at all: SDL's video starts on a
  // display (its off-screen and dummy drivers count only when chosen by name
  // in SDL_VIDEODRIVER).
  static bool DisplayAvailable();

  // Opens the window; false with `error` when there is no display (as
  // DisplayAvailable tells) or no OpenGL 3.3 context.
  bool Open(const WindowSettings& settings, std::string& error);
  bool IsOpen() const { return window_ != nullptr; }

  // Hands this frame's SDL events to the engine: input to its input module
  // (applied at the next frame start), focus and pause to the application
  // callbacks, a close to Engine::Quit, a size change to the screen.
  void PumpEvents(Engine& engine);
  // Shows or hides and locks or frees the mouse as the game asks.
  void ApplyCursor(Engine& engine);
  void Present();

  int DrawableWidth() const { return drawableWidth_; }
  int DrawableHeight() const { return drawableHeight_; }

 private:
  void RefreshSizes();

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool sdlStarted_ = false;
  int drawableWidth_ = 0;
  int drawableHeight_ = 0;
  SdlInputTranslator translator_;
};

}  // namespace engine
