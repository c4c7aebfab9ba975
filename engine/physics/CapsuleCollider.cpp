/*
 * Describes a capsule by centre, radius, full height and axis, and turns it into world-space
 * triangles or a Bullet capsule shape. Dimensions resolves a non-uniform scale for CreateShape,
 * while AppendTriangles works from the unscaled fields. The setters report accepted changes
 * through NotifyShapeChanged.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/ShapeTriangles.h"
#include "engine/scene/Transform.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vec3& center) {
  center_ = center;
  NotifyShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = std::fabs(radius);
  NotifyShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = std::fabs(height);
  NotifyShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  // Checked before storing, because Dimensions uses the direction as an index into the scale
  // vector.
  if (axis < 0 || axis > 2) {
    Log::Error("A capsule's direction must be 0 (X), 1 (Y) or 2 (Z), not " + std::to_string(axis));
    return;
  }
  direction_ = axis;
  NotifyShapeChanged();
}

// Radius 0.5 and height 2 along Y at scale (1, 3, 2) give radius 0.5 * 2 = 1 and half cylinder 2 *
// 3 * 0.5 - 1 = 2, so the full length is 2 * (2 + 1) = 6. When the caps use up the whole height,
// the half cylinder is 0 and a sphere remains.
void CapsuleCollider::Dimensions(const Vec3& scale, float& radius, float& halfCylinder) const {
  const Vec3 s = glm::abs(scale);
  const float along = s[direction_];
  // The remainder wraps round to the other two axes: direction 2 reads components 0 and 1.
  const float across = std::max(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
  radius = std::max(radius_ * across, 1e-4f);
  halfCylinder = std::max(0.0f, height_ * along * 0.5f - radius);
}

void CapsuleCollider::AppendTriangles(std::vector<Vec3>& vertices,
                                      std::vector<int>& indices) const {
  // In the unscaled local frame: the transform applies the scale itself.
  const float halfCylinder = std::max(0.0f, height_ * 0.5f - radius_);
  shape_triangles::AppendCapsule(transform(), center_, radius_, halfCylinder, direction_, vertices,
                                 indices);
}

Collider::Shape CapsuleCollider::CreateShape(const Vec3& scale) const {
  float r = 0.0f;
  float half = 0.0f;
  Dimensions(scale, r, half);
  Shape out;
  switch (direction_) {
    case 0:
      // Bullet's capsule height is the distance between the cap centres, so the caps are left out
      // of it.
      out.shape.reset(new btCapsuleShapeX(r, 2.0f * half));
      break;
    case 2:
      out.shape.reset(new btCapsuleShapeZ(r, 2.0f * half));
      break;
    default:
      out.shape.reset(new btCapsuleShape(r, 2.0f * half));
      break;
  }
  out.offset = center_ * scale;
  // The cylinder plus one full sphere for the two caps.
  out.volume = math::kPi * r * r * (2.0f * half) + 4.0f / 3.0f * math::kPi * r * r * r;
  return out;
}

void CapsuleCollider::CopyTo(Component& target) const {
  auto* capsule = dynamic_cast<CapsuleCollider*>(&target);
  if (capsule == nullptr) return;
  CopyColliderFields(*capsule);
  capsule->SetCenter(center_);
  capsule->SetRadius(radius_);
  capsule->SetHeight(height_);
  capsule->SetDirection(direction_);
}

void CapsuleCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("center", center_);
  v.Field("radius", radius_);
  v.Field("height", height_);
  v.Field("direction", direction_);
}

}  // namespace engine
