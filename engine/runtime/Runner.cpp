/*
 * Drives the engine one RunFrame call at a time, with frame durations either handed in by the
 * caller or measured on a steady clock.
 */
#include "engine/runtime/Runner.h"

#include <chrono>
#include <thread>

#include "engine/runtime/Engine.h"

namespace engine {

void ManualRunner::Step(float realDeltaTime) { engine_.RunFrame(realDeltaTime); }

void ManualRunner::StepFrames(int frames, float realDeltaTime) {
  for (int i = 0; i < frames; ++i) engine_.RunFrame(realDeltaTime);
}

void ManualRunner::StepSeconds(double seconds, float realDeltaTime) {
  double left = seconds;
  // The small tolerance keeps rounding residue from adding a nearly empty last frame.
  while (left > 1e-9) {
    // Stepping 1.0 s by 0.4 s runs frames of 0.4, 0.4 and about 0.2.
    const float dt = left < realDeltaTime ? static_cast<float>(left) : realDeltaTime;
    engine_.RunFrame(dt);
    left -= dt;
  }
}

bool ManualRunner::StepUntil(const std::function<bool()>& done, float realDeltaTime,
                             int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    engine_.RunFrame(realDeltaTime);
  }
  // Tested once more, so a condition met by the last allowed frame still counts.
  return done();
}

void ManualRunner::SetMaxFrameTime(float seconds) {
  engine_.MutableClock().maximumDeltaTime = seconds;
}

void RealTimeRunner::Run(const std::function<bool()>& stop) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!engine_.QuitRequested() && !(stop && stop())) {
    const int fps = engine_.Clock().targetFrameRate;
    if (fps > 0) {
      const auto frame = std::chrono::duration<double>(1.0 / fps);
      const auto next = last + std::chrono::duration_cast<Clock::duration>(frame);
      // At 50 fps this is 20 ms after the previous frame began; a moment already past returns at
      // once.
      std::this_thread::sleep_until(next);
    }
    const auto now = Clock::now();
    const float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    engine_.RunFrame(dt);
  }
}

}  // namespace engine
