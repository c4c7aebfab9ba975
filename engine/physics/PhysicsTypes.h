#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Whether a query reports trigger colliders. Every query states it: there is
// no hidden global default.
enum class QueryTriggers { Ignore, Collide };

// How Rigidbody::AddForce / AddTorque interpret their vector.
//   Force           mass * distance / time^2, applied over the next step;
//   Acceleration    distance / time^2, mass ignored, over the next step;
//   Impulse         mass * distance / time, applied at the next step at once;
//   VelocityChange  distance / time, mass ignored, at the next step at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Phases of a contact between two colliders, worked out after each step.
enum class ContactPhase { Enter, Stay, Exit };

// How a dynamic body meets what it moves towards. Discrete: contacts are
// found where the body stands at each step, so a fast body may sink deep into
// a surface (or pass it) between two steps. Continuous: a step that would
// carry the body's centre further than the sphere inside its colliders is
// swept, and the body stops where that sphere first touches something it
// collides with, losing the part of its velocity that carried it into it
// (the contact itself is resolved at the next step).
enum class CollisionDetectionMode { Discrete, Continuous };

// Freezes of a rigid body's motion along / about world axes (bit flags).
enum class RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
  FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
inline RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
inline bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}

// One hit of a ray or a sweep. The collider is held by handle, so a stored hit
// reads as empty once the collider is destroyed.
struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;

  // The rigid body the hit collider moves with, or null (static, or gone).
  Rigidbody* AttachedRigidbody() const;
  // The hit collider's transform, or null once it is gone.
  Transform* HitTransform() const;
};

}  // namespace engine
