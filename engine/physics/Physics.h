#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/IPhysicsQueries.h"

namespace engine {

// The physics queries of the current engine: the first engine module that
// implements IPhysicsQueries (PhysicsWorld in the game, FakePhysics in rule
// tests). Without one, every query logs an error and finds nothing.
//
// Errors: run time (a log line and nothing found, as above).
class Physics {
 public:
  static IPhysicsQueries* Queries();

  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask,
                                           QueryTriggers triggers);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggers triggers);
  static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                              int layerMask, QueryTriggers triggers);
  static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, int layerMask,
                                              QueryTriggers triggers);
  static std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                           const Quat& orientation, int layerMask,
                                           QueryTriggers triggers);

  // Layer names of the current physics (-1 / "" without one).
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
