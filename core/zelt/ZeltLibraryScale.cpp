// Scale and pop routines: local scales of transforms.
#include <optional>

#include "core/zelt/ZeltLibrary.h"
#include "core/zelt/ZeltMath.h"
#include "core/zelt/ZeltSteps.h"
#include "engine/scene/Transform.h"

using engine::Routine;
using engine::Transform;
using engine::Vec3;

namespace {

// A pop overshoots to this share of its size before it settles.
constexpr float kPopPeak = 1.1f;
// Below this squared length a scale counts as nothing (a pop from zero then
// grows to the natural size).
constexpr float kNoScale = 0.01f;

enum class PopKind { Normal, ToZero, FromZero };

// Where the two halves of a pop go: grow from `from` to `peak`, then settle
// to `rest`.
struct PopShape {
  Vec3 from;
  Vec3 peak;
  Vec3 rest;
};

PopShape ShapeOf(PopKind kind, const Vec3& current, bool oneAsNormal) {
  switch (kind) {
    case PopKind::ToZero:
      return {current, current * kPopPeak, Vec3(0.0f)};
    case PopKind::FromZero: {
      const Vec3 size = engine::math::SqrMagnitude(current) > kNoScale ? current : Vec3(1.0f);
      return {Vec3(0.0f), size * kPopPeak, size};
    }
    case PopKind::Normal:
      break;
  }
  const Vec3 base = oneAsNormal ? Vec3(1.0f) : current;
  return {base, base * kPopPeak, base};
}

// Each half lasts time / 2 and is a linear scale whose write at t >= 1 is
// exact. The settling half begins in the step in which the growing half
// ends; pops to and from zero settle from the scale read at that moment.
Routine Pop(engine::Ref<Transform> target, float time, std::optional<float> delay, PopKind kind,
            bool oneAsNormal) {
  if (delay) co_await engine::Wait(*delay);
  if (!target) co_return;
  const PopShape shape = ShapeOf(kind, target->LocalScale(), oneAsNormal);
  const zelt::Timing half{time * 0.5f};

  auto growFrom = [shape](Transform&) { return shape.from; };
  auto growTo = [shape](Transform& t, Vec3& from, float x) {
    t.SetLocalScale(zelt::Lerp(from, shape.peak, x));
  };
  auto grown = zelt::UntilReached();
  co_await zelt::Tween(target, half, growFrom, grown, growTo);

  auto settleFrom = [shape, kind](Transform& t) {
    return kind == PopKind::Normal ? shape.peak : t.LocalScale();
  };
  auto settled = [shape, kind](Transform& t, Vec3&, const zelt::Progress& p) {
    if (!p.Reached()) return false;
    if (kind == PopKind::FromZero) t.SetLocalScale(shape.rest);
    return true;
  };
  auto settleTo = [shape](Transform& t, Vec3& from, float x) {
    t.SetLocalScale(zelt::Lerp(from, shape.rest, x));
  };
  co_await zelt::Tween(target, half, settleFrom, settled, settleTo);
}

// From the scale at activation to `to`; ends once t >= 1.
Routine ScaleTo(engine::Ref<Transform> target, Vec3 to, zelt::Timing timing) {
  return zelt::Tween(
      target, timing, [](Transform& t) { return t.LocalScale(); }, zelt::UntilReached(),
      [to](Transform& t, Vec3& from, float x) { t.SetLocalScale(zelt::Lerp(from, to, x)); });
}

}  // namespace

Routine ZeltLibrary::LocalScale(Ref<Transform> transform, Vec3 to, float time) {
  return ScaleTo(transform, to, {time});
}

Routine ZeltLibrary::LocalScaleWithDelay(float delayTime, Ref<Transform> transform, Vec3 to,
                                         float time) {
  return ScaleTo(transform, to, {time, delayTime});
}

Routine ZeltLibrary::LocalScaleContinueFrom(Ref<Transform> transform, Vec3 from, Vec3 to,
                                            float time, float done) {
  return zelt::Tween(
      transform, zelt::Timing{time, std::nullopt, done}, zelt::NoCapture(), zelt::UntilReached(),
      [from, to](Transform& t, auto&, float x) { t.SetLocalScale(zelt::Lerp(from, to, x)); });
}

Routine ZeltLibrary::scaleByTime(Ref<Transform> objectToScale, Vec3 targetScale, float time,
                                 float accuracy) {
  return zelt::Tween(
      objectToScale, zelt::Timing{time}, [](Transform& t) { return t.LocalScale(); },
      [targetScale, accuracy](Transform& t, Vec3&, const zelt::Progress&) {
        return engine::math::Distance(t.LocalScale(), targetScale) <= accuracy;
      },
      [targetScale](Transform& t, Vec3& from, float x) {
        t.SetLocalScale(zelt::Lerp(from, targetScale, x));
      });
}

Routine ZeltLibrary::ScaleFromToByTime(Ref<Transform> objectToScale, Vec3 fromScale,
                                       Vec3 targetScale, float time) {
  // The progress is tested from the second step on.
  return zelt::Tween(
      objectToScale, zelt::Timing{time}, [](Transform&) { return 0; },
      [](Transform&, int& steps, const zelt::Progress& p) { return steps > 0 && p.Passed(); },
      [fromScale, targetScale](Transform& t, int& steps, float x) {
        ++steps;
        t.SetLocalScale(zelt::Lerp(fromScale, targetScale, x));
      });
}

Routine ZeltLibrary::PopScale(Ref<Transform> transform, float time, bool oneAsNormal) {
  return Pop(transform, time, std::nullopt, PopKind::Normal, oneAsNormal);
}

Routine ZeltLibrary::PopScaleDelay(Ref<Transform> transform, float time, float delay,
                                   bool oneAsNormal) {
  return Pop(transform, time, delay, PopKind::Normal, oneAsNormal);
}

Routine ZeltLibrary::PopScaleToZero(Ref<Transform> transform, float time) {
  return Pop(transform, time, std::nullopt, PopKind::ToZero, false);
}

Routine ZeltLibrary::PopScaleToZeroDelay(Ref<Transform> transform, float time, float delay) {
  return Pop(transform, time, delay, PopKind::ToZero, false);
}

Routine ZeltLibrary::PopScaleFromZero(Ref<Transform> transform, float time) {
  return Pop(transform, time, std::nullopt, PopKind::FromZero, false);
}

Routine ZeltLibrary::PopScaleFromZeroDelay(Ref<Transform> transform, float time, float delay) {
  return Pop(transform, time, delay, PopKind::FromZero, false);
}
