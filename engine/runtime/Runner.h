#pragma once

#include <functional>

namespace engine {

class Engine;

// Steps exact frame times: what tests and the headless game use.
class ManualRunner {
 public:
  explicit ManualRunner(Engine& engine) : engine_(engine) {}

  void Step(float realDeltaTime);
  void StepFrames(int frames, float realDeltaTime);
  // Frames of `realDeltaTime` until `seconds` of real time have passed (the
  // last frame is shortened to land on it exactly).
  void StepSeconds(double seconds, float realDeltaTime);
  // Steps until `done` is true or `maxFrames` frames ran; true when done.
  bool StepUntil(const std::function<bool()>& done, float realDeltaTime, int maxFrames);
  // Lifts the engine's cap on one frame's duration (for one very long frame).
  void SetMaxFrameTime(float seconds);

 private:
  Engine& engine_;
};

// Runs frames in real time, paced to the engine's target frame rate (as fast
// as it can when none is set), until the engine is asked to quit or `stop`
// says so.
class RealTimeRunner {
 public:
  explicit RealTimeRunner(Engine& engine) : engine_(engine) {}
  void Run(const std::function<bool()>& stop = {});

 private:
  Engine& engine_;
};

}  // namespace engine
