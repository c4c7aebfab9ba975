#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class FieldVisitor;

// A sphere of `Radius` centred at `Center` in the object's local frame; the
// radius scales with the largest axis of the transform's scale.
class SphereCollider : public Collider {
 public:
  const Vec3& Center() const { return center_; }
  void SetCenter(const Vec3& center);
  float Radius() const { return radius_; }
  void SetRadius(float radius);

  void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
  Shape CreateShape(const Vec3& scale) const override;
  void CopyTo(Component& target) const override;
  void Fields(FieldVisitor& v);

 private:
  Vec3 center_{0.0f};
  float radius_ = 0.5f;
};

}  // namespace engine
