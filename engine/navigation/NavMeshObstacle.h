#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class FieldContext;
class FieldVisitor;
class NavigationWorld;

// An upright cylinder that carves a hole in the navigation mesh while it is
// enabled: paths go around it (with room for the agent's radius). `Center`
// is the middle of the cylinder in the object's local frame; the radius
// scales with the larger horizontal axis of the transform's scale, the height
// with the vertical one. Moving it further than CarvingMoveThreshold carves
// it again at the new place.
//
// The carving is done by the engine's NavigationWorld (Detour's tile cache);
// a carve touches at most 8 tiles of the mesh, so keep the diameter below
// about two tiles.
//
// Authored fields: "center", "radius", "height" and "carvingMoveThreshold";
// negative sizes count as their size, as the setters take them.
class NavMeshObstacle : public Component {
 public:
  NavMeshObstacle();
  ~NavMeshObstacle() override;

  const Vec3& Center() const { return center_; }
  void SetCenter(const Vec3& center);
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float Height() const { return height_; }
  void SetHeight(float height);
  float CarvingMoveThreshold() const { return moveThreshold_; }
  void SetCarvingMoveThreshold(float metres);

  // The cylinder in world space: its base centre, radius and height.
  void WorldCylinder(Vec3& base, float& radius, float& height) const;

  void OnEnable() override;
  void OnDisable() override;
  void CopyTo(Component& target) const override;
  void Fields(FieldVisitor& v);
  void OnFieldsSet(FieldContext& ctx);

 private:
  friend class NavigationWorld;
  void Changed();

  NavigationWorld* world_ = nullptr;
  Vec3 center_{0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  float moveThreshold_ = 0.1f;
};

}  // namespace engine
