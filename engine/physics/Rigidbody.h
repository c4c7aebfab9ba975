#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// STAND-IN until the physics module lands: only the state game code reads
// and writes so far (kinematic flag, velocity, angular velocity). Nothing
// simulates it; the physics module replaces this file.
class Rigidbody : public Component {
 public:
  Rigidbody() : Component(ComponentKind::Passive) {}

  bool IsKinematic() const { return kinematic_; }
  void SetIsKinematic(bool v) { kinematic_ = v; }
  const Vec3& Velocity() const { return velocity_; }
  void SetVelocity(const Vec3& v) { velocity_ = v; }
  // Radians per second about each world axis.
  const Vec3& AngularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(const Vec3& v) { angularVelocity_ = v; }

 private:
  bool kinematic_ = false;
  Vec3 velocity_{0.0f};
  Vec3 angularVelocity_{0.0f};
};

}  // namespace engine
