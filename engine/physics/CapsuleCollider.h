#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class FieldVisitor;

// A capsule centred at `Center` along local axis `Direction` (0 X, 1 Y, 2 Z):
// `Height` is its full length including both caps (a height below twice the
// radius gives a sphere). The radius scales with the larger of the two other
// axes of the transform's scale, the height with the capsule's axis.
//
// Errors: run time: a direction other than 0, 1 or 2 logs an error and changes nothing.
class CapsuleCollider : public Collider {
 public:
  const Vec3& Center() const { return center_; }
  void SetCenter(const Vec3& center);
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float Height() const { return height_; }
  void SetHeight(float height);
  int Direction() const { return direction_; }
  void SetDirection(int axis);

  void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
  Shape CreateShape(const Vec3& scale) const override;
  void CopyTo(Component& target) const override;
  void Fields(FieldVisitor& v);

 private:
  // Radius and half cylinder length for a scale.
  void Dimensions(const Vec3& scale, float& radius, float& halfCylinder) const;

  Vec3 center_{0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
