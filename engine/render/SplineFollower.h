#pragma once

#include "engine/core/Ref.h"
#include "engine/render/SplinePath.h"
#include "engine/scene/Component.h"

namespace engine {

class FieldVisitor;

// Moves its object along a spline path at a speed (units per second of
// scaled time), every Update, optionally turning it along the path. At the
// end of an open path it stops there, or starts over when it loops.
// Authored fields: "path" (a SplinePath of the same file), "speed",
// "distance", "loop", "followRotation".
class SplineFollower : public Component {
 public:
  SplinePath* Path() const { return path_.Get(); }
  void SetPath(SplinePath* path) { path_.Reset(path); }
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  float Distance() const { return distance_; }
  void SetDistance(float distance);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool FollowRotation() const { return followRotation_; }
  void SetFollowRotation(bool v) { followRotation_ = v; }

  void Update() override;

  void Fields(FieldVisitor& v);

 private:
  void Apply();

  Ref<SplinePath> path_;
  float speed_ = 0.0f;
  float distance_ = 0.0f;
  bool loop_ = false;
  bool followRotation_ = true;
};

}  // namespace engine
