#pragma once

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

// The screen the game draws to, in pixels. Screen coordinates have their
// origin at the lower left corner, x to the right and y up; canvases and
// cameras use the same space. Held per engine by the ScreenState module (the
// window sets it from its drawable size; tests set fixed sizes).
class ScreenState : public EngineModule {
 public:
  int Width() const { return width_; }
  int Height() const { return height_; }
  float Dpi() const { return dpi_; }
  // Sizes below one pixel are refused with an error.
  bool SetSize(int width, int height);
  void SetDpi(float dpi) { dpi_ = dpi > 0.0f ? dpi : dpi_; }
  // Raised after every change of the size (canvases follow it).
  Event<>& Resized() { return resized_; }

 private:
  int width_ = 1920;
  int height_ = 1080;
  float dpi_ = 160.0f;
  Event<> resized_;
};

// Static access to the current engine's screen. Without the module installed
// the getters report the defaults (1920 x 1080) and SetSize logs an error.
//
// Errors: run time: SetSize below one pixel or without the screen module logs an error and changes
// nothing.
class Screen {
 public:
  static int Width();
  static int Height();
  static Vec2 Size() { return Vec2(static_cast<float>(Width()), static_cast<float>(Height())); }
  static float Dpi();
  static void SetSize(int width, int height);
  static ScreenState* State();
};

}  // namespace engine
