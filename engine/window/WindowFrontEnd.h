#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/window/WindowRunner.h"
#include "engine/window/WindowSettings.h"

namespace engine {

class Engine;
class Font;
class GlRenderer;
class Window;

// Everything a program needs to run the engine in a window: the window
// settings of a data folder (window/settings.json), the window, the renderer
// (images found in the data folder) and the first font of the settings that
// loads (without one, texts are not drawn and FontProblem says why).
//
//   WindowFrontEnd front;
//   if (!front.Open("data", error)) ...        // no display, no OpenGL 3.3, bad settings
//   front.Run(engine, options, error);         // until the engine quits
//
// Errors: run time: false with `error` (no display, no OpenGL 3.3, or the settings file's located
// errors).
class WindowFrontEnd {
 public:
  WindowFrontEnd();
  ~WindowFrontEnd();
  WindowFrontEnd(const WindowFrontEnd&) = delete;
  WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

  bool Open(const std::filesystem::path& dataFolder, std::string& error);
  const WindowSettings& Settings() const { return settings_; }
  const std::string& FontProblem() const { return fontProblem_; }

  // The window's frame loop (WindowRunner) with the settings' drawing
  // options; false with `error` when the screenshot could not be written.
  bool Run(Engine& engine, WindowRunOptions options, std::string& error);
  // The settings' drawing options put into `options`.
  WindowRunOptions WithDrawing(WindowRunOptions options) const;
  // A frame loop over the open window for a program that runs the engine's
  // frames itself (BeginFrame / EndFrame); null when the window is not open.
  std::unique_ptr<WindowRunner> MakeRunner(Engine& engine);

 private:
  WindowSettings settings_;
  std::string fontProblem_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<GlRenderer> renderer_;  // destroyed before the window's context
};

}  // namespace engine
