/*
 * Picks the first of a supplier's candidates that a creature hears or sees. DetectTarget does the
 * cheap distance tests on squared lengths and leaves angle and ray to Sees, which Raycast also
 * uses on its own. Nothing is remembered between calls.
 */
#include "world/creatures/AIVision.h"

#include "engine/data/FieldCodec.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "world/creatures/IVisionTargetSupplier.h"

void AIVision::Fields(engine::FieldVisitor& v) {
  v.Field("_rayLength", rayLength_);
  v.Field("_hearRange", hearRange_);
  v.Field("_rayLayer", rayLayer_);
  v.Field("_visionCamera", visionCamera_);
  v.Field("_visionAngle", visionAngle_);
}

engine::Vec3 AIVision::EyePosition() const {
  const engine::Transform* eye = visionCamera_.Get();
  return eye != nullptr ? eye->Position() : transform().Position();
}

bool AIVision::DetectTarget(const IVisionTargetSupplier& supplier, engine::Transform*& detected) {
  detected = nullptr;
  const engine::Vec3 eye = EyePosition();
  const float hear2 = hearRange_ * hearRange_;
  const float sight2 = rayLength_ * rayLength_;
  for (const engine::Ref<engine::SceneObject>& ref : supplier.GetTargets()) {
    const engine::SceneObject* candidate = ref.Get();
    if (candidate == nullptr) continue;
    const float d2 = engine::math::SqrMagnitude(candidate->transform().Position() - eye);
    // Without the test for 0, a deaf creature would still hear a candidate exactly at its eye,
    // where d2 is 0.
    const bool heard = hearRange_ != 0.0f && d2 <= hear2;
    // A heard candidate needs no ray, and one beyond sight range is dropped before a ray is cast.
    if (heard || (d2 <= sight2 && Sees(eye, *candidate))) {
      detected = &candidate->transform();
      return true;
    }
  }
  return false;
}

// Makes no test of the distance to the candidate's position; the ray's length is the limit here.
bool AIVision::Raycast(const engine::SceneObject& candidate) { return Sees(EyePosition(), candidate); }

bool AIVision::Sees(const engine::Vec3& eye, const engine::SceneObject& candidate) {
  const engine::Transform* eyeTransform = visionCamera_.Get();
  // Falls back to the creature's own transform, as EyePosition does, so position and direction
  // come from the same place.
  const engine::Transform& look = eyeTransform != nullptr ? *eyeTransform : transform();
  const engine::Vec3 toCandidate = candidate.transform().Position() - eye;
  // A candidate at the eye itself gives no direction to look in.
  if (engine::math::SqrMagnitude(toCandidate) == 0.0f) return false;
  // The default angle of 120 allows up to 60 degrees to each side of the forward axis.
  if (engine::math::Angle(look.Forward(), toCandidate) > visionAngle_ * 0.5f) return false;
  const engine::Ray ray{eye, toCandidate};
  const auto hit = engine::Physics::Raycast(ray, rayLength_, rayLayer_, engine::QueryTriggers::Ignore);
  return hit && hit->HitTransform() == &candidate.transform();
}
