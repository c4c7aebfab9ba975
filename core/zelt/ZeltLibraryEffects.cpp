// Camera shake, slow motion, text counters and number formatting.
#include <cmath>
#include <string>

#include "core/zelt/ZeltLibrary.h"
#include "core/zelt/ZeltMath.h"
#include "core/zelt/ZeltSteps.h"
#include "engine/render/CameraNoise.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"

using engine::Routine;
using engine::Time;

namespace {

// SlowMotion: the time scale changes by these factors once a frame, and the
// physics step follows it from this length at scale 1.
constexpr float kSlowing = 0.94f;
constexpr float kRecovering = 1.06f;
constexpr float kPhysicsStep = 0.02f;

void SetTimeScale(float scale) {
  Time::SetTimeScale(scale);
  Time::SetFixedDeltaTime(Time::TimeScale() * kPhysicsStep);
}

// Whole seconds and minutes within the hour of a countdown; 0 for a value
// that is not a finite number.
struct Clock {
  int minutes = 0;
  int seconds = 0;
};
Clock ClockOf(float time) {
  if (!std::isfinite(time)) return {};
  const double whole = std::floor(static_cast<double>(time));
  return {static_cast<int>(std::fmod(std::floor(whole / 60.0), 60.0)),
          static_cast<int>(std::fmod(whole, 60.0))};
}

// The digits of a value truncated towards zero.
std::string TruncatedDigits(float value) {
  return engine::format::Fixed(std::trunc(static_cast<double>(value)), 0);
}

}  // namespace

Routine ZeltLibrary::SmoothCameraShake(Ref<engine::CameraNoise> camera, float intensity,
                                       float time) {
  // Two halves of time / 2 each, rising then falling; each ends once t > 1,
  // and the falling half begins in the step in which the rising one ends.
  const zelt::Timing half{time * 0.5f};
  auto rise = [intensity](engine::CameraNoise& n, auto&, float x) {
    n.SetAmplitudeGain(zelt::Lerp(0.0f, intensity, x));
  };
  auto fall = [intensity](engine::CameraNoise& n, auto&, float x) {
    n.SetAmplitudeGain(zelt::Lerp(intensity, 0.0f, x));
  };
  auto nothing = zelt::NoCapture();
  auto passed = zelt::UntilPassed();
  co_await zelt::Tween(camera, half, nothing, passed, rise);
  co_await zelt::Tween(camera, half, nothing, passed, fall);
}

Routine ZeltLibrary::SlowMotion(float time, float limit) {
  // The time scale is stepped per frame, not per second, so the effect's
  // length depends on the frame rate; the last step up may run one frame
  // above 1 before the scale is set to exactly 1.
  while (Time::TimeScale() > limit) {
    SetTimeScale(Time::TimeScale() * kSlowing);
    co_await engine::NextFrame();
  }
  co_await engine::Wait(limit * time);
  while (Time::TimeScale() < 1.0f) {
    SetTimeScale(Time::TimeScale() * kRecovering);
    co_await engine::NextFrame();
  }
  SetTimeScale(1.0f);
}

Routine ZeltLibrary::ChangeNumberSmooth(Ref<engine::SceneObject> t, float from, float to, int del) {
  // A share below one frame's whole distance would never count: at least 1.
  const float shares = static_cast<float>(del < 1 ? 1 : del);
  const Ref<engine::Text> text = zelt::Resolve(zelt::ComponentOf<engine::Text>{t});
  float value = from;
  while (text && value != to) {
    const float step = std::fabs(to - value) / shares + 1.0f;
    value += value > to ? -step : step;
    if (std::fabs(value - to) < 2.0f) value = to;
    text->SetText(TruncatedDigits(value));
    co_await engine::NextFrame();
  }
}

Routine ZeltLibrary::TimeToText(Ref<engine::Text> s, float time) {
  while (s && time > 0.0f) {
    const Clock clock = ClockOf(time);
    s->SetText(engine::format::TwoDigits(clock.minutes) + ":" +
               engine::format::TwoDigits(clock.seconds));
    time -= Time::DeltaTime();
    co_await engine::NextFrame();
  }
}

Routine ZeltLibrary::ReloadingTimer(Ref<engine::Text> s, float time) {
  while (s && time > 0.0f) {
    s->SetText(engine::format::Fixed(time, 0));
    time -= Time::DeltaTime();
    co_await engine::NextFrame();
  }
}

std::string ZeltLibrary::NumberToExponent(float i) {
  // The suffix comes from the unrounded value's power of ten, so a value just
  // under the next unit prints as "1000.0" of the smaller one (999999 ->
  // "1000.0K").
  static const char* const kSuffixes[] = {"K", "M", "B", "T", "Q"};
  if (!(i > 1000.0f) || std::isinf(i)) return engine::format::Fixed(i, 0);
  const int e = static_cast<int>(std::floor(std::log10(std::fabs(i))));
  const float mantissa = i / std::pow(10.0f, static_cast<float>(e - e % 3));
  const int group = (e - 3) / 3;
  std::string text = engine::format::Fixed(mantissa, 1);
  if (group >= 0 && group < 5) text += kSuffixes[group];
  return text;
}
