#pragma once

namespace engine {

// The engine's clock, read through static accessors (the current engine's).
//  - DeltaTime: scaled duration of the last frame (the fixed step inside a
//    physics step); UnscaledDeltaTime: its real duration.
//  - TimeSinceStart / UnscaledTimeSinceStart: sums of those (double).
//  - FixedDeltaTime: the physics step (0.02 s by default).
//  - MaximumDeltaTime: the cap on one frame's real duration (1/3 s by
//    default); a manual runner may lift it to step one very long frame.
//  - TargetFrameRate: recorded; a paced runner honours it (-1: unpaced).
class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static double TimeSinceStart();
  static double UnscaledTimeSinceStart();
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float step);
  static float MaximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  static long long FrameCount();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool InFixedStep();
};

}  // namespace engine
