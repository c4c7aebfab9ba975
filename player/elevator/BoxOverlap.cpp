/*
 * Asks the physics engine which solid colliders share the space of a box collider, using the box's
 * world position, size and rotation.
 */
#include "player/elevator/BoxOverlap.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/Transform.h"

std::vector<engine::Collider*> SolidCollidersInside(const engine::BoxCollider& box) {
  const engine::Transform& t = box.transform();
  const engine::Vec3 scale = t.LossyScale();
  // Half sizes must not be negative, and a mirrored scale would make them so: size 2 at scale -3
  // gives |-6| * 0.5 = 3.
  const engine::Vec3 half(std::abs(box.Size().x * scale.x) * 0.5f, std::abs(box.Size().y * scale.y) * 0.5f,
                          std::abs(box.Size().z * scale.z) * 0.5f);
  std::vector<engine::Collider*> found =
      engine::Physics::OverlapBox(t.TransformPoint(box.Center()), half, t.Rotation(),
                                  engine::PhysicsLayers::kAllLayers, engine::QueryTriggers::Ignore);
  found.erase(std::remove(found.begin(), found.end(), &box), found.end());
  return found;
}
