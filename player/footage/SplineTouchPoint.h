#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class FieldContext;
class FieldVisitor;
class SplinePath;
}  // namespace engine

// A marker that lays the footage camera's path: pressed on its collider with
// the mouse (or a finger) it follows the pointer at `_distance` metres in
// front of `_cameraToInput`, and each time it has gone more than a quarter
// of a metre (squared distance over DistanceToCreatePoint) from the last
// point it appends a point at its place to `_spline`. Letting go ends the
// drag. Put by hand in a recording scene.
class SplineTouchPoint : public engine::Component {
 public:
  // Compared with the squared distance from the last point (square metres).
  static constexpr float DistanceToCreatePoint = 0.06f;

  bool IsDragged() const { return isDragged_; }
  const std::vector<engine::Vec3>& Points() const { return points_; }

  void Start() override;
  void Update() override;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  // The pointer this frame: the first finger, else the mouse; and whether it
  // went down or up in this frame.
  struct Pointer {
    engine::Vec2 position{0.0f};
    bool down = false;
    bool up = false;
  };
  static std::optional<Pointer> CurrentPointer();
  bool PressedOnMe(const engine::Vec2& screen) const;
  void Drag(const engine::Vec2& screen);

  engine::Ref<engine::Camera> cameraToInput_;
  engine::Ref<engine::SplinePath> spline_;
  float distance_ = 5.0f;
  std::vector<engine::Vec3> points_;
  engine::Vec3 lastPosition_{0.0f};
  bool isDragged_ = false;
};
