/*
 * Holds a cylinder in the object's local frame and reports its changes to the navigation world.
 * The setters store sizes by magnitude, and those that alter the shape go on to Changed.
 * Everything but OnEnable reaches the world through world_, which this code only reads; while it
 * is null, the setters just store their values.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/data/FieldCodec.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {

NavMeshObstacle::NavMeshObstacle() : Component(ComponentKind::Passive) {}

NavMeshObstacle::~NavMeshObstacle() {
  if (world_ != nullptr) world_->RemoveObstacle(*this);
}

void NavMeshObstacle::Changed() {
  if (world_ != nullptr) world_->ObstacleChanged(*this);
}

void NavMeshObstacle::SetCenter(const Vec3& center) {
  center_ = center;
  Changed();
}

void NavMeshObstacle::SetRadius(float radius) {
  radius_ = std::fabs(radius);
  Changed();
}

void NavMeshObstacle::SetHeight(float height) {
  height_ = std::fabs(height);
  Changed();
}

void NavMeshObstacle::SetCarvingMoveThreshold(float metres) {
  moveThreshold_ = std::fabs(metres);
}

// The height is taken off along world y, so the cylinder stays upright however the object is
// turned. With scale (2, 3, -4), radius 0.5 and height 2, this gives radius 2, height 6 and a base
// 3 below the transformed centre.
void NavMeshObstacle::WorldCylinder(Vec3& base, float& radius, float& height) const {
  const Transform& t = transform();
  const Vec3 s = glm::abs(t.LossyScale());
  radius = radius_ * std::max(s.x, s.z);
  height = height_ * s.y;
  base = t.TransformPoint(center_) - Vec3(0.0f, height * 0.5f, 0.0f);
}

void NavMeshObstacle::OnEnable() {
  if (!Engine::HasCurrent()) return;
  if (auto* world = Engine::Current().GetModule<NavigationWorld>()) world->AddObstacle(*this);
}

void NavMeshObstacle::OnDisable() {
  if (world_ != nullptr) world_->RemoveObstacle(*this);
}

void NavMeshObstacle::CopyTo(Component& target) const {
  auto* obstacle = dynamic_cast<NavMeshObstacle*>(&target);
  if (obstacle == nullptr) return;
  obstacle->SetCenter(center_);
  obstacle->SetRadius(radius_);
  obstacle->SetHeight(height_);
  obstacle->SetCarvingMoveThreshold(moveThreshold_);
}

void NavMeshObstacle::Fields(FieldVisitor& v) {
  v.Field("center", center_);
  v.Field("radius", radius_);
  v.Field("height", height_);
  v.Field("carvingMoveThreshold", moveThreshold_);
}

// Fields writes the members directly, so the setters are run again to drop signs. The Changed call
// in SetRadius also reports a new centre.
void NavMeshObstacle::OnFieldsSet(FieldContext&) {
  SetRadius(radius_);
  SetHeight(height_);
  SetCarvingMoveThreshold(moveThreshold_);
}

}  // namespace engine
