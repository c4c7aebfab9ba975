// Movement routines: positions of transforms, world or local.
#include "core/zelt/ZeltLibrary.h"
#include "core/zelt/ZeltMath.h"
#include "core/zelt/ZeltSteps.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

using engine::Routine;
using engine::Transform;
using engine::Vec3;

namespace {

// World and Local are compile-time choices for MoveTo. Get and Set of one type must use the same
// space: the start is read through Get and blended with an end that is written through Set, so
// mixing spaces would make a parented object jump.
struct World {
  static Vec3 Get(const Transform& t) { return t.Position(); }
  static void Set(Transform& t, const Vec3& p) { t.SetPosition(p); }
};
struct Local {
  static Vec3 Get(const Transform& t) { return t.LocalPosition(); }
  static void Set(Transform& t, const Vec3& p) { t.SetLocalPosition(p); }
};

enum class Easing { Linear, Smooth };
float Eased(Easing easing, float t) {
  return easing == Easing::Smooth ? zelt::Ease(t) : t;
}

enum class Ending { AtEnd, OnTarget };  // OnTarget: writes the exact end once more

// From the position at activation to `to`; ends once t >= 1.
template <class Space>
Routine MoveTo(engine::Ref<Transform> target, Vec3 to, zelt::Timing timing, Easing easing,
               Ending ending) {
  // The three callbacks run in turn: the first captures the start, the second decides whether the
  // move is over, and the third writes a position. They capture by value because the routine
  // outlives this call.
  return zelt::Tween(
      target, timing, [](Transform& t) { return Space::Get(t); },
      [to, ending](Transform& t, Vec3&, const zelt::Progress& p) {
        if (!p.Reached()) return false;
        // Puts the object on the end point even if the last step fell short of it or other code
        // has moved it since.
        if (ending == Ending::OnTarget) Space::Set(t, to);
        return true;
      },
      [to, easing](Transform& t, Vec3& from, float x) {
        // Blends from the captured start, not from the current position, so Linear keeps an even
        // pace: from 0 to 10, a share of 0.25 gives 2.5. Changes that other code makes to the
        // position during the move are overwritten.
        Space::Set(t, zelt::Lerp(from, to, Eased(easing, x)));
      });
}

// World, towards the current position of `to` plus `offset`, read each step.
Routine Follow(engine::Ref<Transform> target, engine::Ref<Transform> to, Vec3 offset, float time,
               Easing easing) {
  // The end test looks at `to` before the progress, so the routine stops where it is once the
  // followed object is gone, and the step below can dereference `to`.
  return zelt::Tween(
      target, zelt::Timing{time}, [](Transform& t) { return t.Position(); },
      [to](Transform&, Vec3&, const zelt::Progress& p) { return !to || p.Reached(); },
      [to, offset, easing](Transform& t, Vec3& from, float x) {
        // The start stays fixed while the end may wander. With linear easing, a start of 0 and a
        // goal that has moved from 10 to 20 by half time, the object is at 10.
        t.SetPosition(zelt::Lerp(from, to->Position() + offset, Eased(easing, x)));
      });
}

}  // namespace

Routine ZeltLibrary::LinearMovement(Ref<Transform> objectToMove, Vec3 targetPos, float time) {
  return MoveTo<World>(objectToMove, targetPos, {time}, Easing::Linear, Ending::OnTarget);
}

Routine ZeltLibrary::LinearMovementWithDelay(Ref<Transform> objectToMove, Vec3 targetPos,
                                             float time, float delayTime) {
  return MoveTo<World>(objectToMove, targetPos, {time, delayTime}, Easing::Linear,
                       Ending::OnTarget);
}

Routine ZeltLibrary::LocalLinearMovement(Ref<Transform> transform, Vec3 to, float time) {
  return MoveTo<Local>(transform, to, {time}, Easing::Linear, Ending::AtEnd);
}

// The fourth argument is ignored, but passing it selects this overload, which differs from the one
// above by writing the exact end once more.
Routine ZeltLibrary::LocalLinearMovement(Ref<Transform> objectToMove, Vec3 targetPos, float time,
                                         float /*accuracy*/) {
  return MoveTo<Local>(objectToMove, targetPos, {time}, Easing::Linear, Ending::OnTarget);
}

Routine ZeltLibrary::LocalLinearMovementWithDelay(Ref<Transform> transform, Vec3 to, float time,
                                                  float delayTime) {
  return MoveTo<Local>(transform, to, {time, delayTime}, Easing::Linear, Ending::AtEnd);
}

Routine ZeltLibrary::LocalSmoothMovement(Ref<Transform> transform, Vec3 to, float time) {
  return MoveTo<Local>(transform, to, {time}, Easing::Smooth, Ending::AtEnd);
}

// The delay is the first parameter here, not the last as in LocalLinearMovementWithDelay.
Routine ZeltLibrary::LocalSmoothMovementWithDelay(float delayTime, Ref<Transform> transform,
                                                  Vec3 to, float time) {
  return MoveTo<Local>(transform, to, {time, delayTime}, Easing::Smooth, Ending::AtEnd);
}

Routine ZeltLibrary::SmoothMovement(Ref<Transform> transform, Vec3 to, float time) {
  return MoveTo<World>(transform, to, {time}, Easing::Smooth, Ending::AtEnd);
}

Routine ZeltLibrary::SmoothMovementDelay(Ref<Transform> transform, Vec3 to, float time,
                                         float delay) {
  return MoveTo<World>(transform, to, {time, delay}, Easing::Smooth, Ending::AtEnd);
}

Routine ZeltLibrary::SmoothMovementUpdated(Ref<Transform> transform, Ref<Transform> to,
                                           float time) {
  return Follow(transform, to, Vec3(0.0f), time, Easing::Smooth);
}

Routine ZeltLibrary::LinearMovementUpdated(Ref<Transform> transform, Ref<Transform> to, Vec3 offset,
                                           float time) {
  return Follow(transform, to, offset, time, Easing::Linear);
}

Routine ZeltLibrary::Throw(Ref<Transform> objectToMove, Vec3 targetPos, float time) {
  // A straight line at an even pace, with no arc; it differs from LinearMovement in leaving out
  // the last exact write.
  return MoveTo<World>(objectToMove, targetPos, {time}, Easing::Linear, Ending::AtEnd);
}

Routine ZeltLibrary::lerpByTimeNotLocal(Ref<Transform> objectToMove, Vec3 targetPos, float time,
                                        float accuracy) {
  return zelt::Tween(
      objectToMove, zelt::Timing{time}, [](Transform& t) { return t.Position(); },
      [targetPos, accuracy](Transform& t, Vec3&, const zelt::Progress&) {
        // Distance ends this move, not elapsed time, and there is no final snap: from 0 to 10 with
        // an accuracy of 0.5 it may stop at 9.5. A negative accuracy can never be met.
        return engine::math::Distance(t.Position(), targetPos) <= accuracy;
      },
      [targetPos](Transform& t, Vec3& from, float x) {
        t.SetPosition(zelt::Lerp(from, targetPos, x));
      });
}

Routine ZeltLibrary::smoothMove(Ref<Transform> objectToMove, Vec3 targetPos, float speed,
                                float accuracy) {
  // No duration: each frame covers a fixed share of what remains.
  return zelt::Tween(
      objectToMove, zelt::Timing{1.0f}, zelt::NoCapture(),
      [targetPos, accuracy](Transform& t, auto&, const zelt::Progress&) {
        return engine::math::Distance(t.LocalPosition(), targetPos) <= accuracy;
      },
      [targetPos, speed](Transform& t, auto&, float) {
        // Starts from the current position each time, so the distance left shrinks by the same
        // factor per frame: 8 units at a speed of 0.5 become 4, 2, then 1, which ends the move if
        // the accuracy is 1. The pace therefore depends on the frame rate, and a speed of 0 never
        // gets closer.
        t.SetLocalPosition(zelt::Lerp(t.LocalPosition(), targetPos, speed));
      });
}

Routine ZeltLibrary::smoothMoveByTime(Ref<Transform> objectToMove, Vec3 end_pos, float time) {
  // Measured on the game clock rather than by adding frame times.
  struct Start {
    // Kept as a double so that small differences stay exact when the game has run for long; the
    // value is narrowed to float after the subtraction and division.
    double clock;
    Vec3 from;
    Vec3 offset;
  };
  auto share = [time](const Start& s) {
    const double elapsed = engine::Time::TimeSinceStart() - s.clock;
    // A duration of 0 counts as finished at once, which avoids dividing by zero.
    return time == 0.0f ? 1.0f : static_cast<float>(elapsed / time);
  };
  return zelt::Tween(
      objectToMove, zelt::Timing{time},
      [end_pos](Transform& t) {
        // Clock and position are taken together at activation, so share() starts near 0 from the
        // place where the object is then.
        return Start{engine::Time::TimeSinceStart(), t.LocalPosition(),
                     end_pos - t.LocalPosition()};
      },
      [end_pos, share](Transform& t, Start& s, const zelt::Progress&) {
        // Either condition is enough: an object that something else has already brought to the end
        // point stops before its time is up.
        return engine::math::Approximately(t.LocalPosition(), end_pos) || share(s) >= 1.0f;
      },
      [share](Transform& t, Start& s, float) {
        // Uses the clock's share in place of the one the tween passes in. From 2 with an offset of
        // 6 and a time of 4, one second gives a share of 0.25 and a position of 3.5.
        t.SetLocalPosition(s.from + s.offset * zelt::Clip(share(s)));
      });
}

Routine ZeltLibrary::HideDetailWithDelay(Ref<engine::SceneObject> objectToMove, float deltaY,
                                         float time, float delayTime) {
  // The sign of deltaY sets the direction: from a height of 5, -2 ends at 3 and +2 at 7.
  const Vec3 drop(0.0f, deltaY, 0.0f);
  return zelt::Tween(
      objectToMove, zelt::Timing{time, delayTime},
      [](engine::SceneObject& o) {
        // A detail without a collider or body still sinks.
        if (auto* collider = o.GetComponent<engine::Collider>()) collider->SetEnabled(false);
        // A kinematic body is no longer driven by gravity or forces, which would otherwise compete
        // with the positions written below. Neither this nor the collider is restored when the
        // move ends.
        if (auto* body = o.GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
        return o.transform().Position();
      },
      [drop](engine::SceneObject& o, Vec3& from, const zelt::Progress& p) {
        if (!p.Reached()) return false;
        // Built from the captured start, so the full drop is applied once, however many steps ran
        // before.
        o.transform().SetPosition(from + drop);
        return true;
      },
      [drop](engine::SceneObject& o, Vec3& from, float x) {
        o.transform().SetPosition(zelt::Lerp(from, from + drop, x));
      });
}

Routine ZeltLibrary::SmoothMovementRelativeToScreenResolution(Ref<Transform> transform, float time,
                                                              float delay, float screenPercent) {
  struct Way {
    Vec3 from;
    Vec3 to;
  };
  return zelt::Tween(
      transform, zelt::Timing{time, delay},
      [screenPercent](Transform& t) {
        // Read once at activation; a later change of resolution does not alter the goal.
        const int height = engine::Screen::Height();
        const Vec3 from = t.LocalPosition();
        // Turns a share of the height into an offset from the middle: at a height of 1080, 0.25
        // gives 270 - 540 = -270 and 0.5 gives 0. For an odd height such as 1081 the halved part
        // is 540, so 0.5 gives 0.5.
        const float y = screenPercent * static_cast<float>(height) -
                        static_cast<float>(height / 2);  // halved as a whole number
        // x and z come from the start, so the move is purely vertical in the parent's space.
        return Way{from, Vec3(from.x, y, from.z)};
      },
      zelt::UntilPassed(),
      [](Transform& t, Way& way, float x) { t.SetLocalPosition(zelt::Lerp(way.from, way.to, x)); });
}
