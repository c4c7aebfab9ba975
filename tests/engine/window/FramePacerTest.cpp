#include <gtest/gtest.h>

#include <chrono>

#include "engine/window/FramePacer.h"

namespace engine {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

TEST(FramePacerTest, FramesAreDueOnAFixedScheduleWithoutDrift) {
  FramePacer pacer;
  const Clock::time_point t0{};
  // 30 fps: every 33.3 ms whatever each frame took.
  auto wait = pacer.WaitAfter(t0, t0 + milliseconds(10), 30);
  EXPECT_NEAR(Ms(wait), 23.333, 0.01);
  const auto second = t0 + milliseconds(10) + wait;
  wait = pacer.WaitAfter(second, second + milliseconds(20), 30);
  // Due at 66.7 ms from the start, not 33.3 ms after the late wake-up.
  EXPECT_NEAR(Ms(second + milliseconds(20) + wait - t0),
              66.667, 0.01);
}

TEST(FramePacerTest, ALateFrameMovesTheScheduleOnInsteadOfRushing) {
  FramePacer pacer;
  const Clock::time_point t0{};
  EXPECT_EQ(pacer.WaitAfter(t0, t0 + milliseconds(100), 60), Clock::duration::zero());
  // The next frame is due a whole period after the late one, not at once.
  const auto next = t0 + milliseconds(100);
  const auto wait = pacer.WaitAfter(next, next + milliseconds(1), 60);
  EXPECT_NEAR(Ms(wait), 15.667, 0.01);
}

TEST(FramePacerTest, NoTargetMeansNoWaitAndANewTargetStartsAfresh) {
  FramePacer pacer;
  const Clock::time_point t0{};
  EXPECT_EQ(pacer.WaitAfter(t0, t0, -1), Clock::duration::zero());
  EXPECT_EQ(pacer.WaitAfter(t0, t0, 0), Clock::duration::zero());
  pacer.WaitAfter(t0, t0, 60);
  const auto later = t0 + milliseconds(500);
  const auto wait = pacer.WaitAfter(later, later + microseconds(100), 30);
  EXPECT_NEAR(Ms(wait), 33.233, 0.01);
}

}  // namespace
}  // namespace engine
