/*
 * Turns mouse and keyboard state into the rotation and position of the component's transform.
 * Start takes the angles from the scene; from then on yaw_ and pitch_ are the reference, and
 * Update writes them back with zero roll while the cursor is locked.
 */
#include "engine/window/FlyCamera.h"

#include "engine/input/Input.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

void FlyCamera::Start() {
  const Vec3 e = transform().EulerAngles();
  yaw_ = e.y;
  // Brings an angle such as 350 to -10, so that the clamp in Update does not throw it to 89.
  pitch_ = e.x > 180.0f ? e.x - 360.0f : e.x;
}

void FlyCamera::Update() {
  // Both switches act on release, and Escape wins when both fall in one frame.
  if (Input::GetKeyUp(Key::Escape)) {
    Cursor::SetLockState(CursorLockMode::None);
    Cursor::SetVisible(true);
  } else if (Input::GetMouseButtonUp(MouseButton::Left)) {
    Cursor::SetLockState(CursorLockMode::Locked);
    Cursor::SetVisible(false);
  }
  if (Cursor::LockState() != CursorLockMode::Locked) return;
  const Vec2 look = Input::MouseDelta() * sensitivity_;
  yaw_ += look.x;
  pitch_ = math::Clamp(pitch_ - look.y, -89.0f, 89.0f);  // screen y is up; a positive pitch looks down
  transform().SetEulerAngles(Vec3(pitch_, yaw_, 0.0f));

  auto axis = [](Key minus, Key plus) {
    // Opposite keys held together cancel to 0.
    return (Input::GetKey(plus) ? 1.0f : 0.0f) - (Input::GetKey(minus) ? 1.0f : 0.0f);
  };
  const Vec3 move = transform().Forward() * axis(Key::S, Key::W) +
                    transform().Right() * axis(Key::A, Key::D) + vec3::up * axis(Key::Q, Key::E);
  const bool fast = Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift);
  // Normalizing keeps diagonal movement at the same speed as straight movement; Shift takes the
  // default 4 to 12.
  transform().SetPosition(transform().Position() +
                          math::Normalized(move) * speed_ * (fast ? 3.0f : 1.0f) *
                              Time::UnscaledDeltaTime());
}

}  // namespace engine
