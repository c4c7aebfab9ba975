#pragma once

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"

// The step frame shared by ZeltLibrary's routines (internal to the library).
namespace zelt {

// Progress t of a timed effect: it starts at 0 (or where the effect resumes)
// and grows by frame time x rate, rate = 1 / duration, before each write.
class Progress {
 public:
  explicit Progress(float duration, float start = 0.0f) : t_(start), rate_(1.0f / duration) {}

  float T() const { return t_; }
  float Rate() const { return rate_; }
  bool Reached() const { return t_ >= 1.0f; }  // the usual end test
  bool Passed() const { return t_ > 1.0f; }    // one more step when t lands on 1

  // t += frame time x rate. A zero duration (an infinite rate) goes straight
  // past the end, even on a frame of zero length.
  float Advance() {
    if (std::isinf(rate_)) {
      t_ = std::numeric_limits<float>::infinity();
    } else {
      t_ += engine::Time::DeltaTime() * rate_;
    }
    return t_;
  }

 private:
  float t_;
  float rate_;
};

// How long an effect lasts and whether it waits first. A delay, even of 0,
// defers every bit of work to a later frame.
struct Timing {
  Timing(float duration, std::optional<float> delay = std::nullopt, float startProgress = 0.0f)
      : duration(duration), delay(delay), startProgress(startProgress) {}

  float duration;
  std::optional<float> delay;
  float startProgress;
};

// A target named through a scene object: the routine takes the object's
// component of type C when it becomes active.
template <class C>
struct ComponentOf {
  engine::Ref<engine::SceneObject> object;
};

template <class T>
engine::Ref<T> Resolve(const engine::Ref<T>& target) {
  return target;
}
template <class C>
engine::Ref<C> Resolve(const ComponentOf<C>& source) {
  engine::SceneObject* object = source.object.Get();
  return engine::Ref<C>(object != nullptr ? object->GetComponent<C>() : nullptr);
}

// The common step frame. After the optional delay the routine becomes active:
// it finds its target (ending quietly when there is none) and captures its
// start state. Each step from then on, the activation step included:
//   1. the target still exists, or the routine ends quietly;
//   2. done(target, state, progress) ends it (done may write a last value);
//   3. t advances and write(target, state, t) sets the property;
//   4. it waits for the next frame.
// `capture(target)` returns the state; `done` and `write` may update it.
template <class Source, class Capture, class Done, class Write>
engine::Routine Tween(Source source, Timing timing, Capture capture, Done done, Write write) {
  if (timing.delay) co_await engine::Wait(*timing.delay);
  auto target = Resolve(source);
  if (!target) co_return;
  auto state = capture(*target);
  Progress progress(timing.duration, timing.startProgress);
  while (target && !done(*target, state, progress)) {
    write(*target, state, progress.Advance());
    co_await engine::NextFrame();
  }
}

// A delayed action: waits `delay` seconds of scaled time (a wait of 0 still
// acts one frame later), then acts once on the target if it still exists.
template <class Source, class Act>
engine::Routine After(float delay, Source source, Act act) {
  co_await engine::Wait(delay);
  if (auto target = Resolve(source)) act(*target);
}

// End tests on the progress alone.
inline auto UntilReached() {
  return [](auto&, auto&, const Progress& p) { return p.Reached(); };
}
inline auto UntilPassed() {
  return [](auto&, auto&, const Progress& p) { return p.Passed(); };
}

// A start state that is not read from the target.
inline auto NoCapture() {
  return [](auto&) { return 0; };
}

}  // namespace zelt
