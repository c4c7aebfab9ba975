#pragma once

#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"

namespace engine {

class FieldVisitor;

class PhysicsWorld;

// Makes its object (with the colliders on it and its children) a simulated
// body: dynamic (moved by forces, gravity and contacts) or kinematic (moved
// only by writes to its transform, pushing and carrying dynamic bodies that
// touch it). Colliders with no rigid body above them are static.
//
// Forces, torques and impulses are gathered and applied at the next physics
// step; velocities set directly take effect at once. A body that is not in a
// physics world (no PhysicsWorld module, or disabled) keeps what was set and
// reports it back. Linear drag is applied each step as
// velocity * max(0, 1 - drag * step), angular drag likewise.
//
// Errors: run time: a mass that is not a positive number logs an error and changes nothing.
class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float Mass() const { return mass_; }
  void SetMass(float mass);
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  bool IsKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);
  RigidbodyConstraints Constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);
  CollisionDetectionMode CollisionDetection() const { return collisionDetection_; }
  void SetCollisionDetection(CollisionDetectionMode mode);
  // Radians per second; faster spins are cut to this after each step.
  float MaxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float radiansPerSecond);

  // World-space velocity (metres per second) and angular velocity (radians
  // per second). A kinematic body reports the motion of its last step.
  Vec3 Velocity() const;
  void SetVelocity(const Vec3& velocity);
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(const Vec3& angularVelocity);

  // World-space force or torque; ignored by kinematic bodies.
  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vec3& force, const Vec3& position,
                          ForceMode mode = ForceMode::Force);

  // Moves the body's object (for a kinematic body: the motion of the next
  // step, which carries what stands on it).
  void MovePosition(const Vec3& position);
  void MoveRotation(const Quat& rotation);

  // Sleep stops the body (zero velocities) until something wakes it: a
  // force, a velocity, a touch, WakeUp.
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  Vec3 WorldCenterOfMass() const;

  void OnEnable() override;
  void OnDisable() override;
  void CopyTo(Component& target) const override;
  void Fields(FieldVisitor& v);

 private:
  friend class PhysicsWorld;

  // Forces waiting for the next step, by kind (world space).
  struct PendingForces {
    Vec3 force{0.0f};
    Vec3 acceleration{0.0f};
    Vec3 impulse{0.0f};
    Vec3 velocityChange{0.0f};
    Vec3 torque{0.0f};
    Vec3 angularAcceleration{0.0f};
    Vec3 angularImpulse{0.0f};
    Vec3 angularVelocityChange{0.0f};
    struct AtPoint {
      Vec3 force;
      Vec3 position;
      ForceMode mode;
    };
    std::vector<AtPoint> atPoints;
    bool Empty() const;
  };

  void Changed(bool rebuild);

  PhysicsWorld* world_ = nullptr;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 7.0f;
  bool useGravity_ = true;
  bool kinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  CollisionDetectionMode collisionDetection_ = CollisionDetectionMode::Discrete;
  Vec3 velocity_{0.0f};
  Vec3 angularVelocity_{0.0f};
  bool velocityPending_ = false;
  bool angularVelocityPending_ = false;
  bool sleepRequested_ = false;
  bool wakeRequested_ = false;
  PendingForces pending_;
};

}  // namespace engine
