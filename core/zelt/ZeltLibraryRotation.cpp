// Rotation routines: Euler angles of transforms, world or local, in degrees.
#include <cmath>

#include "core/zelt/ZeltLibrary.h"
#include "core/zelt/ZeltMath.h"
#include "core/zelt/ZeltSteps.h"
#include "engine/scene/Transform.h"

using engine::Routine;
using engine::Transform;
using engine::Vec3;

namespace {

// WorldAngles and LocalAngles have the same two functions, so TurnAlongArc and TurnByNumbers take
// either as Space: Get supplies the start angles, Set writes each step.
struct WorldAngles {
  static Vec3 Get(const Transform& t) { return t.EulerAngles(); }
  static void Set(Transform& t, const Vec3& a) { t.SetEulerAngles(a); }
};
struct LocalAngles {
  static Vec3 Get(const Transform& t) { return t.LocalEulerAngles(); }
  static void Set(Transform& t, const Vec3& a) { t.SetLocalEulerAngles(a); }
};

// Each axis along its shorter arc to `to`; ends once t > 1.
template <class Space>
Routine TurnAlongArc(engine::Ref<Transform> target, Vec3 to, zelt::Timing timing) {
  // From 350 to 10 ArcLerp reduces the difference of -340 to +20, so t = 0.5 writes 360 and the
  // last write is 370, the same direction as 10 but not the same number.
  return zelt::Tween(
      target, timing, [](Transform& t) { return Space::Get(t); }, zelt::UntilPassed(),
      [to](Transform& t, Vec3& from, float x) { Space::Set(t, zelt::ArcLerp(from, to, x)); });
}

// Each axis by plain interpolation of the numbers (a turn from 350 to 10 goes
// back through 180); ends within `accuracy` of `to` or at t >= 0.999.
template <class Space>
Routine TurnByNumbers(engine::Ref<Transform> target, Vec3 to, zelt::Timing timing, float accuracy) {
  // The start angles are read once, at activation after any delay; each write interpolates from
  // them and not from the last result, so errors don't add up.
  return zelt::Tween(
      target, timing, [](Transform& t) { return Space::Get(t); },
      [to, accuracy](Transform& t, Vec3&, const zelt::Progress& p) {
        // Compares the angles as read back, as numbers: 359 and 0 lie 359 apart. The test on t
        // ends the turn where the distance does not. It runs before the next write, so a turn from
        // 0 to 90 last written at t = 0.9995 stays at 89.955. A start already within `accuracy`
        // ends it with no write.
        return engine::math::Distance(Space::Get(t), to) <= accuracy || p.T() >= 0.999f;
      },
      [to](Transform& t, Vec3& from, float x) { Space::Set(t, zelt::Lerp(from, to, x)); });
}

// Adds speed x frame time to one local angle each step for `time` seconds,
// then sets that angle to its start plus `speed`.
Routine Spin(engine::Ref<Transform> target, int axis, float speed, float time) {
  // Captures one angle only, as the final value is the only one that needs the start.
  return zelt::Tween(
      target, zelt::Timing{time}, [axis](Transform& t) { return t.LocalEulerAngles()[axis]; },
      [axis, speed](Transform& t, float& start, const zelt::Progress& p) {
        // Tween tests before it writes, so this block runs once, in the step after t reaches 1,
        // and takes the place of a further increment.
        if (!p.Reached()) return false;
        // All three angles are read afresh, so changes made to the other two during the spin are
        // kept.
        Vec3 angles = t.LocalEulerAngles();
        angles[axis] = start + speed;
        t.SetLocalEulerAngles(angles);
        return true;
      },
      [axis, speed](Transform& t, float&, float) {
        Vec3 angles = t.LocalEulerAngles();
        // Builds on the current angle, not on the start; speed is in degrees per second here.
        angles[axis] += speed * engine::Time::DeltaTime();
        t.SetLocalEulerAngles(angles);
      });
}

}  // namespace

Routine ZeltLibrary::RotateEuler(Ref<Transform> objectToRotate, Vec3 targetRotate, float time) {
  return TurnAlongArc<WorldAngles>(objectToRotate, targetRotate, {time});
}

// The start angles are read after the delay, so a turn made by something else during the wait
// counts.
Routine ZeltLibrary::RotateEulerDelay(Ref<Transform> objectToRotate, Vec3 targetRotate, float time,
                                      float delay) {
  return TurnAlongArc<WorldAngles>(objectToRotate, targetRotate, {time, delay});
}

Routine ZeltLibrary::RotateLocalEuler(Ref<Transform> objectToRotate, Vec3 targetRotate,
                                      float time) {
  return TurnAlongArc<LocalAngles>(objectToRotate, targetRotate, {time});
}

Routine ZeltLibrary::RotateLocalEulerDelay(Ref<Transform> objectToRotate, Vec3 targetRotate,
                                           float time, float delay) {
  return TurnAlongArc<LocalAngles>(objectToRotate, targetRotate, {time, delay});
}

Routine ZeltLibrary::rotateByTime(Ref<Transform> objectToRotate, Vec3 targetRotate, float time,
                                  float accuracy) {
  return TurnByNumbers<WorldAngles>(objectToRotate, targetRotate, {time}, accuracy);
}

Routine ZeltLibrary::rotateLocalEulerByTime(Ref<Transform> objectToRotate, Vec3 targetRotate,
                                            float time, float accuracy) {
  return TurnByNumbers<LocalAngles>(objectToRotate, targetRotate, {time}, accuracy);
}

Routine ZeltLibrary::RotateLocalEulerWithDelay(Ref<Transform> objectToRotate, Vec3 targetRotate,
                                               float time, float delayTime, float accuracy) {
  return TurnByNumbers<LocalAngles>(objectToRotate, targetRotate, {time, delayTime}, accuracy);
}

// Index 1 of the angles is y. A zero `time` still makes one increment before the final value is
// set.
Routine ZeltLibrary::RotateAroundY(Ref<Transform> transform, float speed, float time) {
  return Spin(transform, 1, speed, time);
}

Routine ZeltLibrary::RotateAroundZ(Ref<Transform> transform, float speed, float time) {
  return Spin(transform, 2, speed, time);
}

// A full turn about x that ends on the angle it began with.
Routine ZeltLibrary::Rotate(Ref<Transform> obj, float duration) {
  // Counts seconds, not progress. y and z stay at their start values (read
  // back every step they could flip as x passes 90 degrees).
  struct Turn {
    Vec3 start;
    // Frame time summed by the write step; it decides both the angle and the end.
    float seconds;
  };
  return zelt::Tween(
      obj, zelt::Timing{duration},
      [](Transform& t) {
        return Turn{t.EulerAngles(), 0.0f};
      },
      [duration](Transform&, Turn& turn, const zelt::Progress&) {
        // With a duration of 0 this holds at once, so the division by `duration` in the write step
        // is not reached.
        return turn.seconds >= duration;
      },
      [duration](Transform& t, Turn& turn, float) {
        // Added before the angle is computed, so the step that reaches `duration` writes the end
        // of the turn and the next test stops.
        turn.seconds += engine::Time::DeltaTime();
        const float x0 = turn.start.x;
        // From x0 = 30, half the duration gives 210; the end gives 390, which fmod brings back to
        // 30. Lerp limits the ratio, so a long last frame does not overshoot.
        const float x = std::fmod(zelt::Lerp(x0, x0 + 360.0f, turn.seconds / duration), 360.0f);
        t.SetEulerAngles(Vec3(x, turn.start.y, turn.start.z));
      });
}

Routine ZeltLibrary::RotateAroundObject(Ref<Transform> cameraTransform,
                                        Ref<Transform> centerTransform, float time) {
  // Half a turn over `time`; the progress is tested from the second step on.
  return zelt::Tween(
      cameraTransform, zelt::Timing{time}, [](Transform&) { return 0; },
      [centerTransform](Transform&, int& steps, const zelt::Progress& p) {
        // The centre is tested before each write because the write step dereferences it; losing it
        // ends the orbit where it stands.
        return !centerTransform || (steps > 0 && p.Passed());
      },
      [centerTransform, time](Transform& t, int& steps, float) {
        ++steps;
        // With a time of 4 and a frame of 0.02 s a step is -0.9 degrees. Steps are added until t
        // is above 1, so the sum can pass half a turn by part of a frame's step. A zero time makes
        // the half turn in one write and avoids dividing by zero.
        const float degrees = time == 0.0f ? -180.0f : -180.0f * engine::Time::DeltaTime() / time;
        t.RotateAround(centerTransform->Position(), Vec3(0.0f, -1.0f, 0.0f), degrees);
      });
}

Routine ZeltLibrary::LookAtUpdated(Ref<Transform> looker, Ref<Transform> target, Vec3 offset,
                                   float time) {
  return zelt::Tween(
      looker, zelt::Timing{time}, zelt::NoCapture(),
      [target](Transform&, auto&, const zelt::Progress& p) { return !target || p.Reached(); },
      [target, offset](Transform& t, auto&, float) {
        // The target's position is read each step, so a moving target is followed; `offset` is
        // added as it is and does not turn with the target.
        t.LookAt(target->Position() + offset, engine::vec3::up);
      });
}
