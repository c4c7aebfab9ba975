#include "engine/window/FramePacer.h"

namespace engine {

FramePacer::Clock::duration FramePacer::WaitAfter(Clock::time_point frameStart,
                                                 Clock::time_point now, int fps) {
  if (fps <= 0) {
    started_ = false;
    return Clock::duration::zero();
  }
  const auto period =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
  if (!started_ || fps != fps_) {
    started_ = true;
    fps_ = fps;
    due_ = frameStart;
  }
  due_ += period;
  if (due_ <= now) {
    // Late: start again from now rather than running frames back to back.
    due_ = now;
    return Clock::duration::zero();
  }
  return due_ - now;
}

}  // namespace engine
