#pragma once

#include <string>

#include "engine/gfx/SceneDrawList.h"

namespace engine {

class Engine;
class GlRenderer;
class Window;

struct WindowRunOptions {
  // Take a picture of the frame once this much real time has run (below 0:
  // never), write it to `screenshotFile` (PNG) and, when asked, quit.
  double screenshotAt = -1.0;
  std::string screenshotFile;
  bool quitAfterScreenshot = true;
  // Stop after this many frames (below 0: run until the engine quits).
  long long maxFrames = -1;
  SceneDrawOptions draw;
};

// The window's frame loop, on the engine's own frame path: events in, one
// engine frame of the real time passed, the cursor state out, the scene
// and the UI drawn, the frame shown, then a wait until the next frame is due
// at the engine's target frame rate (as fast as it can without one).
class WindowRunner {
 public:
  WindowRunner(Engine& engine, Window& window, GlRenderer& renderer)
      : engine_(engine), window_(window), renderer_(renderer) {}

  // Runs until the engine quits (the window closed, the game quit, the
  // screenshot taken) or the frame limit; false with `error` when the
  // screenshot could not be written.
  bool Run(const WindowRunOptions& options, std::string& error);

 private:
  Engine& engine_;
  Window& window_;
  GlRenderer& renderer_;
};

}  // namespace engine
