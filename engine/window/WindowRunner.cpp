/*
 * Runs engine frames against the window and paces them. BeginFrame stamps the frame's start, which
 * EndFrame needs to work out the wait, so the two must be called in pairs around the engine's own
 * frame.
 */
#include "engine/window/WindowRunner.h"

#include <chrono>
#include <thread>

#include "engine/gfx/GlRenderer.h"
#include "engine/gfx/UiDrawList.h"
#include "engine/runtime/Engine.h"
#include "engine/window/Screenshot.h"
#include "engine/window/Window.h"

namespace engine {

float WindowRunner::BeginFrame() {
  using Clock = FramePacer::Clock;
  frameStart_ = Clock::now();
  window_.PumpEvents(engine_);
  float dt = std::chrono::duration<float>(frameStart_ - last_).count();
  if (first_) {
    const int fps = engine_.Clock().targetFrameRate;
    // No earlier frame exists to measure from, so the step is made up: 1/30 s at a target of 30,
    // 1/60 s without a target.
    dt = 1.0f / static_cast<float>(fps > 0 ? fps : 60);
    first_ = false;
  }
  last_ = frameStart_;
  return dt;
}

bool WindowRunner::EndFrame(const WindowRunOptions& options, std::string& error) {
  using Clock = FramePacer::Clock;
  window_.ApplyCursor(engine_);
  const int w = window_.DrawableWidth();
  const int h = window_.DrawableHeight();
  renderer_.Draw(BuildSceneDrawList(engine_, options.draw), BuildUiDrawList(engine_), w, h);
  if (!shot_ && options.screenshotAt >= 0.0 &&
      engine_.Clock().unscaledTime >= options.screenshotAt) {
    // Set before the write, so a picture is tried once and a failed write is not repeated.
    shot_ = true;
    if (!WritePng(options.screenshotFile, w, h, GlRenderer::ReadPixels(w, h), error)) {
      return false;
    }
    if (options.quitAfterScreenshot) engine_.Quit();
  }
  // Comes after ReadPixels, since the content of the back buffer is undefined once it has been
  // swapped.
  window_.Present();
  const auto wait = pacer_.WaitAfter(frameStart_, Clock::now(), engine_.Clock().targetFrameRate);
  if (wait > Clock::duration::zero()) std::this_thread::sleep_for(wait);
  return true;
}

bool WindowRunner::Run(const WindowRunOptions& options, std::string& error) {
  long long frames = 0;
  while (!engine_.QuitRequested() && (options.maxFrames < 0 || frames < options.maxFrames)) {
    engine_.RunFrame(BeginFrame());
    ++frames;
    if (!EndFrame(options, error)) return false;
  }
  return true;
}

}  // namespace engine
