#pragma once

#include <optional>
#include <vector>

#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

// What game code asks of physics. The engine's PhysicsWorld answers with
// real geometry; FakePhysics answers from a script in rule tests. Reach the
// current one through Physics (engine/physics/Physics.h).
//
// Rays and sweeps ignore colliders that already contain their start (a ray
// cast from inside a body does not hit that body). Layer masks have bit i for
// layer i (-1: every layer).
//
// Errors: run time: a query that finds nothing gives an empty optional or list.
class IPhysicsQueries {
 public:
  virtual ~IPhysicsQueries() = default;

  // The closest hit within maxDistance, if any.
  virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggers triggers) = 0;
  // Every hit within maxDistance, nearest first.
  virtual std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                             QueryTriggers triggers) = 0;
  // A sphere of `radius` swept along the ray: the first collider it touches.
  virtual std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                               int layerMask, QueryTriggers triggers) = 0;
  // Colliders overlapping a sphere or a box (half extents, rotated).
  virtual std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, int layerMask,
                                               QueryTriggers triggers) = 0;
  virtual std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                            const Quat& orientation, int layerMask,
                                            QueryTriggers triggers) = 0;

  virtual const PhysicsLayers& Layers() const = 0;
  virtual Vec3 Gravity() const = 0;
};

}  // namespace engine
