#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class FieldVisitor;

// A box of `Size` (full edge lengths) centred at `Center`, in the object's
// local frame (scaled by its transform).
class BoxCollider : public Collider {
 public:
  const Vec3& Center() const { return center_; }
  void SetCenter(const Vec3& center);
  const Vec3& Size() const { return size_; }
  void SetSize(const Vec3& size);

  void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
  Shape CreateShape(const Vec3& scale) const override;
  void CopyTo(Component& target) const override;
  void Fields(FieldVisitor& v);

 private:
  Vec3 center_{0.0f};
  Vec3 size_{1.0f};
};

}  // namespace engine
