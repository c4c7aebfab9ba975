/*
 * Forwards each read and write to the clock of the engine that is current at the time of the call,
 * keeping no copy here. A value set through these accessors is therefore what the runners and
 * later reads see.
 */
#include "engine/runtime/Time.h"

#include "engine/runtime/Engine.h"

namespace engine {

float Time::DeltaTime() { return Engine::Current().Clock().deltaTime; }
float Time::UnscaledDeltaTime() { return Engine::Current().Clock().unscaledDeltaTime; }
float Time::TimeScale() { return Engine::Current().Clock().timeScale; }
void Time::SetTimeScale(float scale) {
  // A negative scale is stored as 0, so -0.5 becomes 0; there is no upper limit.
  Engine::Current().MutableClock().timeScale = scale < 0.0f ? 0.0f : scale;
}
double Time::TimeSinceStart() { return Engine::Current().Clock().time; }
double Time::UnscaledTimeSinceStart() { return Engine::Current().Clock().unscaledTime; }
float Time::FixedDeltaTime() { return Engine::Current().Clock().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) { Engine::Current().MutableClock().fixedDeltaTime = step; }
float Time::MaximumDeltaTime() { return Engine::Current().Clock().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) {
  Engine::Current().MutableClock().maximumDeltaTime = seconds;
}
long long Time::FrameCount() { return Engine::Current().Clock().frameCount; }
int Time::TargetFrameRate() { return Engine::Current().Clock().targetFrameRate; }
// RealTimeRunner reads this before each frame, and zero or less makes it skip the sleep.
void Time::SetTargetFrameRate(int fps) { Engine::Current().MutableClock().targetFrameRate = fps; }
bool Time::InFixedStep() { return Engine::Current().Clock().inFixedStep; }

}  // namespace engine
