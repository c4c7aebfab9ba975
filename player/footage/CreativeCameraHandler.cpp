/*
 * Moves and turns the camera each frame from keys and mouse, and can hang it on a spline follower.
 * Update applies movement first, then levels the follower, then turns the view and lets the mouse
 * reference catch up. Start takes the first reference, so the view does not swing on the opening
 * frame.
 */
#include "player/footage/CreativeCameraHandler.h"

#include "engine/data/FieldCodec.h"
#include "engine/input/Input.h"
#include "engine/render/SplineFollower.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace {
engine::Vec3 Mouse() {
  const engine::Vec2 m = engine::Input::MousePosition();
  return engine::Vec3(m.x, m.y, 0.0f);
}

// +1, -1 or 0 from a pair of keys.
float Axis(engine::Key plus, engine::Key minus) {
  return (engine::Input::GetKey(plus) ? 1.0f : 0.0f) - (engine::Input::GetKey(minus) ? 1.0f : 0.0f);
}
}  // namespace

void CreativeCameraHandler::Fields(engine::FieldVisitor& v) {
  v.Field("_moveSpeed", moveSpeed_);
  v.Field("_rotateSpeed", rotateSpeed_);
  v.Field("_follower", follower_);
  v.Field("_isFollow", isFollow_);
}

void CreativeCameraHandler::OnFieldsSet(engine::FieldContext& ctx) {
  if (moveSpeed_ < 0.0f) ctx.ErrorAt("_moveSpeed", "is a speed in metres a second, not below 0");
}

void CreativeCameraHandler::Start() { startMousePosition_ = Mouse(); }

void CreativeCameraHandler::StartFollowSpline() {
  engine::SplineFollower* follower = follower_.Get();
  if (follower == nullptr) return;
  transform().SetParent(&follower->transform(), false);
  // Zeroed after the parenting, since both values are relative to the new parent: the camera then
  // sits exactly on the follower.
  transform().SetLocalPosition(engine::Vec3(0.0f));
  transform().SetLocalEulerAngles(engine::Vec3(0.0f));
  follower->SetSpeed(moveSpeed_);
  isFollow_ = true;
}

void CreativeCameraHandler::Update() {
  const float dt = static_cast<float>(engine::Time::DeltaTime());
  engine::Transform& t = transform();
  const float forward = Axis(engine::Key::W, engine::Key::S);
  const float right = Axis(engine::Key::D, engine::Key::A);
  if (forward != 0.0f || right != 0.0f) {
    t.SetPosition(t.Position() + (t.Forward() * forward + t.Right() * right) * (moveSpeed_ * dt));
  }
  if (engine::SplineFollower* follower = follower_.Get(); isFollow_ && follower != nullptr) {
    // Undoes the turn the path gives the follower, before the camera's own angles are read below.
    follower->transform().SetRotation(engine::IdentityQuat());
  }
  const engine::Vec3 mouse = Mouse();
  engine::Vec3 angles = t.EulerAngles();
  // An offset of 100 pixels at speed 0.5 and a 0.02 s frame turns the view by 1 degree.
  angles.y += (mouse.x - startMousePosition_.x) * dt * rotateSpeed_;
  angles.x -= (mouse.y - startMousePosition_.y) * dt * rotateSpeed_;
  t.SetEulerAngles(angles);
  // With the mouse held still, an offset of 100 pixels shrinks to 80, then 64, frame by frame.
  startMousePosition_ += (mouse - startMousePosition_) * ReferenceFollow;
}
