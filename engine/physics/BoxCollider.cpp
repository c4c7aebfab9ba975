/*
 * Describes a box by its centre and full edge lengths, and turns it into world-space triangles or
 * a Bullet box shape. The setters store a value and then call NotifyShapeChanged; CopyTo goes
 * through them too.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/data/FieldCodec.h"
#include "engine/physics/ShapeTriangles.h"

namespace engine {

void BoxCollider::SetCenter(const Vec3& center) {
  center_ = center;
  NotifyShapeChanged();
}

void BoxCollider::SetSize(const Vec3& size) {
  size_ = glm::abs(size);
  NotifyShapeChanged();
}

void BoxCollider::AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
  shape_triangles::AppendBox(transform(), center_, size_ * 0.5f, vertices, indices);
}

Collider::Shape BoxCollider::CreateShape(const Vec3& scale) const {
  // Size (2, 1, 0) at scale (-3, 1, 1) gives half extents (3, 0.5, 0.0001): mirroring drops out,
  // and a flat box keeps some thickness and volume.
  const Vec3 half = glm::max(size_ * glm::abs(scale) * 0.5f, Vec3(1e-4f));
  auto* box = new btBoxShape(btVector3(half.x, half.y, half.z));
  // The margin lies inside the box; keep it well below the smallest half extent.
  box->setMargin(std::min(box->getMargin(), 0.2f * std::min({half.x, half.y, half.z})));
  Shape out;
  out.shape.reset(box);
  // The scale keeps its sign here, so a mirrored object also mirrors the box's centre.
  out.offset = center_ * scale;
  out.volume = 8.0f * half.x * half.y * half.z;
  return out;
}

void BoxCollider::CopyTo(Component& target) const {
  auto* box = dynamic_cast<BoxCollider*>(&target);
  if (box == nullptr) return;
  CopyColliderFields(*box);
  box->SetCenter(center_);
  box->SetSize(size_);
}

void BoxCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("center", center_);
  v.Field("size", size_);
}

}  // namespace engine
