#pragma once

#include <chrono>

namespace engine {

// When the next frame may start for a target frame rate. Frames are due on
// a fixed schedule (start + n / rate), so waits do not add up to drift; a
// frame that ran late moves the schedule on instead of rushing to catch up.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // The time to wait before the frame after one that began at `frameStart`
  // (zero without a target, fps <= 0).
  Clock::duration WaitAfter(Clock::time_point frameStart, Clock::time_point now, int fps);

 private:
  bool started_ = false;
  Clock::time_point due_{};
  int fps_ = 0;
};

}  // namespace engine
