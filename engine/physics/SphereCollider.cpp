/*
 * Describes a sphere both as a Bullet shape for simulation and as triangles. Changes to centre or
 * radius go through NotifyShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/data/FieldCodec.h"
#include "engine/physics/ShapeTriangles.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
float MaxAbs(const Vec3& v) {
  return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}
}  // namespace

void SphereCollider::SetCenter(const Vec3& center) {
  center_ = center;
  NotifyShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = std::fabs(radius);
  NotifyShapeChanged();
}

void SphereCollider::AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
  // A capsule without a cylinder part is a sphere, so the axis makes no difference to the shape.
  shape_triangles::AppendCapsule(transform(), center_, radius_, 0.0f, 1, vertices, indices);
}

Collider::Shape SphereCollider::CreateShape(const Vec3& scale) const {
  // Radius 0.5 at scale (1, -2, 0.5) gives 0.5 * 2 = 1. The lower bound keeps the radius above
  // zero when radius or scale is 0.
  const float r = std::max(radius_ * MaxAbs(scale), 1e-4f);
  Shape out;
  out.shape.reset(new btSphereShape(r));
  // Unlike the radius, the offset scales per axis and keeps its sign.
  out.offset = center_ * scale;
  out.volume = 4.0f / 3.0f * math::kPi * r * r * r;
  return out;
}

void SphereCollider::CopyTo(Component& target) const {
  auto* sphere = dynamic_cast<SphereCollider*>(&target);
  if (sphere == nullptr) return;
  CopyColliderFields(*sphere);
  sphere->SetCenter(center_);
  sphere->SetRadius(radius_);
}

void SphereCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("center", center_);
  v.Field("radius", radius_);
}

}  // namespace engine
