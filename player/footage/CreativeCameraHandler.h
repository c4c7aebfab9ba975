#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"

namespace engine {
class FieldContext;
class FieldVisitor;
class SplineFollower;
}  // namespace engine

// A free-flying camera for recording footage with keyboard and mouse, put by
// hand in a recording scene on the camera's object. W / S fly along the
// view, D / A sideways, at `_moveSpeed` metres a second; the mouse's offset
// from a reference point turns the view (`_rotateSpeed` degrees a second per
// pixel), the reference following the mouse by a fifth of the way each
// frame, so a held offset turns the camera ever slower. StartFollowSpline
// (wired to a button) hangs the camera on the path follower, which then
// carries it along the laid path at `_moveSpeed`, the mouse still turning
// the view.
class CreativeCameraHandler : public engine::Component {
 public:
  // The share of the way the reference moves towards the mouse each frame.
  static constexpr float ReferenceFollow = 0.2f;

  bool IsFollowing() const { return isFollow_; }
  const engine::Vec3& ReferenceMousePosition() const { return startMousePosition_; }

  void StartFollowSpline();

  void Start() override;
  void Update() override;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);
  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("StartFollowSpline", &CreativeCameraHandler::StartFollowSpline);
  }

 private:
  float moveSpeed_ = 5.0f;
  float rotateSpeed_ = 0.5f;
  engine::Ref<engine::SplineFollower> follower_;
  engine::Vec3 startMousePosition_{0.0f};
  bool isFollow_ = false;
};
