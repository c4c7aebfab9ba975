#pragma once

#include <string>

#include "engine/gfx/SceneDrawList.h"
#include "engine/window/FramePacer.h"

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
//
// Run does all of it. A program with a frame loop of its own (an input
// script to feed, a game to watch) calls BeginFrame, runs the engine frame
// itself with the time BeginFrame gives, and calls EndFrame.
//
// Errors: run time: false with `error` when a screenshot cannot be written.
class WindowRunner {
 public:
  WindowRunner(Engine& engine, Window& window, GlRenderer& renderer)
      : engine_(engine), window_(window), renderer_(renderer) {}

  // Runs until the engine quits (the window closed, the game quit, the
  // screenshot taken) or the frame limit; false with `error` when the
  // screenshot could not be written.
  bool Run(const WindowRunOptions& options, std::string& error);

  // The window's events handed to the engine; the real seconds since the
  // previous frame began (the first frame: one frame of the target rate).
  float BeginFrame();
  // The cursor state applied, the frame drawn, the screenshot taken when it
  // is due, the frame shown, and the wait for the next one; false with
  // `error` when the screenshot could not be written.
  bool EndFrame(const WindowRunOptions& options, std::string& error);

 private:
  Engine& engine_;
  Window& window_;
  GlRenderer& renderer_;
  FramePacer pacer_;
  FramePacer::Clock::time_point frameStart_{};
  FramePacer::Clock::time_point last_{};
  bool first_ = true;
  bool shot_ = false;
};

}  // namespace engine
