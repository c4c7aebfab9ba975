#pragma once

#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class SceneObject;

// One point where two colliders touch. The normal points from the other
// collider towards this one; a negative separation is a penetration depth.
struct ContactPoint {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float separation = 0.0f;
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

// What OnCollisionEnter / Stay / Exit receive: the other collider and its
// rigid body (null when static), the contacts of the step (none on exit), the
// impulse the contacts applied to this side over the step and the velocity of
// this side relative to the other (this minus other) before the step.
struct Collision {
  Ref<Collider> collider;
  Ref<Collider> thisCollider;
  Ref<Rigidbody> rigidbody;
  std::vector<ContactPoint> contacts;
  Vec3 impulse{0.0f};
  Vec3 relativeVelocity{0.0f};

  // The other collider's object, or null once it is gone.
  SceneObject* OtherObject() const;
};

}  // namespace engine
