/*
 * Poses a pivot from curves picked by the animator's current state name. Awake records the
 * authored rest pose, and LateUpdate builds each frame's pose from that rest, so offsets never add
 * up from frame to frame.
 */
#include "core/common/StatePose.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/Transform.h"

namespace {

// A curve left empty adds no turn or shift.
float At(const engine::Curve& curve, float t) { return curve.Empty() ? 0.0f : curve.Evaluate(t); }

}  // namespace

void StatePose::Fields(engine::FieldVisitor& v) {
  v.Field("_animator", animator_);
  v.Field("_pivot", pivot_);
  v.Field("_poses", poses_);
}

void StatePose::Awake() {
  if (engine::Transform* pivot = pivot_.Get()) {
    restPosition_ = pivot->LocalPosition();
    restRotation_ = pivot->LocalRotation();
  }
}

void StatePose::LateUpdate() {
  engine::Transform* pivot = pivot_.Get();
  const engine::Animator* animator = animator_.Get();
  if (pivot == nullptr) return;
  const Pose* pose = nullptr;
  if (animator != nullptr && animator->IsActiveAndEnabled()) {
    const std::string state = animator->CurrentStateName();
    // The first pose with a matching name wins; later duplicates have no effect.
    for (const Pose& p : poses_) {
      if (p.State == state) {
        pose = &p;
        break;
      }
    }
  }
  if (pose == nullptr) {
    pivot->SetLocalPosition(restPosition_);
    pivot->SetLocalRotation(restRotation_);
    return;
  }
  float t = animator->NormalizedTime();
  // A time of 2.25 wraps to 0.25, but exactly 1 is kept, so a clip that stops there holds its end
  // pose instead of jumping to its start.
  if (t > 1.0f) t -= std::floor(t);
  const engine::Vec3 angles(At(pose->Pitch, t), At(pose->Yaw, t), At(pose->Roll, t));
  pivot->SetLocalRotation(restRotation_ * engine::math::Euler(angles));
  pivot->SetLocalPosition(restPosition_ + engine::Vec3(0.0f, At(pose->Lift, t), At(pose->Push, t)));
}

void StatePose::Pose::Fields(engine::FieldVisitor& v) {
  v.Field("State", State);
  v.Field("Pitch", Pitch);
  v.Field("Yaw", Yaw);
  v.Field("Roll", Roll);
  v.Field("Lift", Lift);
  v.Field("Push", Push);
}
