#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

// The drawn motion of an animator's clips (the engine's animator keeps only
// their timing): late in every frame it turns and shifts a pivot by the
// animator's current state. Each pose names a state and gives its angles
// (degrees about x, y, z) and its lift and push (metres along the pivot's
// parent's up and forward) over the state's play time as a share of its clip
// (0 to 1; looping clips wrap). A state without a pose, or a disabled
// animator, rests the pivot as it was authored. The hands swing and a door
// swings open this way.
class StatePose : public engine::Component {
 public:
  struct Pose {
    std::string State;
    engine::Curve Pitch;
    engine::Curve Yaw;
    engine::Curve Roll;
    engine::Curve Lift;
    engine::Curve Push;

    void Fields(engine::FieldVisitor& v);
  };

  void Awake() override;
  void LateUpdate() override;
  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<engine::Animator> animator_;
  engine::Ref<engine::Transform> pivot_;
  std::vector<Pose> poses_;
  engine::Vec3 restPosition_{0.0f};
  engine::Quat restRotation_ = engine::IdentityQuat();
};
