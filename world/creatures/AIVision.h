#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class IVisionTargetSupplier;

// A creature's eyes and ears. A candidate is heard within `_hearRange`
// metres of the eye (0: deaf), through walls and from any side; it is seen
// within `_rayLength` metres when it lies within half of `_visionAngle`
// (degrees, the full field of view) of the eye's forward axis and one ray
// from the eye, against `_rayLayer` (a layer mask), hits the candidate's own
// collider first (a collider of a child or parent of the candidate does not
// count). `_visionCamera` is the eye (its position and forward axis).
class AIVision : public engine::Component {
 public:
  // The first candidate heard or seen, in the supplier's order; null when
  // there is none.
  bool DetectTarget(const IVisionTargetSupplier& supplier, engine::Transform*& detected);
  // The sight test alone.
  bool Raycast(const engine::SceneObject& candidate);

  float RayLength() const { return rayLength_; }
  float HearRange() const { return hearRange_; }
  float VisionAngle() const { return visionAngle_; }

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Vec3 EyePosition() const;
  bool Sees(const engine::Vec3& eye, const engine::SceneObject& candidate);

  float rayLength_ = 20.0f;
  float hearRange_ = 0.0f;
  int rayLayer_ = -1;
  engine::Ref<engine::Transform> visionCamera_;
  float visionAngle_ = 120.0f;
};
