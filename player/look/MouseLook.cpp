/*
 * Turns look input into two target rotations, yaw for the character and pitch for the camera, and
 * eases both transforms towards them. LookRotation is the per-frame entry: it adds the input to
 * the targets, clamps the pitch, slerps, lets AimAssist pull towards at most one target and then
 * updates the cursor lock. The targets persist between frames, so LoadRotation and SetView write
 * targets and transforms together; otherwise the next frame would ease the view back. AimAssist
 * measures its error against a helper object made in the constructor.
 */
#include "player/look/MouseLook.h"

#include <cmath>

#include "core/Settings.h"
#include "engine/input/Input.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"

namespace {

using engine::Quat;
using engine::Transform;
using engine::Vec3;
namespace math = engine::math;

// A drag larger than this in one frame (degrees) is a deliberate turn.
constexpr float kRotateActionDegrees = 6.0f;
// Each sensitivity level above or below the middle one changes it by 5 %.
constexpr int kMiddleSensivityLevel = 5;
constexpr float kSensivityPerLevel = 0.05f;
// Angle errors below this (degrees) are not corrected.
constexpr float kAimDeadAngle = 0.1f;
// How much of the player's own input moves the point aimed at.
constexpr float kAimOffsetPerInput = 0.05f;

}  // namespace

MouseLook::MouseLook(CameraControlSettings* settings, Transform& character, Transform& camera)
    : settings_(settings) {
  if (settings != nullptr) currentShotAimForce_ = settings->BreakableAimHelpForce;
  int level = kMiddleSensivityLevel;
  if (const ::Settings* preferences = ::Settings::Instance()) level = preferences->Data.SensivityLevel;
  const float base = settings != nullptr ? settings->Sensivity : 0.0f;
  // Level 5 keeps the base, level 1 gives a factor of 0.8 and level 10 gives 5 * 0.05 + 1 = 1.25,
  // so a base of 0.2 becomes 0.25.
  sensivity_ = base * (static_cast<float>(level - kMiddleSensivityLevel) * kSensivityPerLevel + 1.0f);
  characterTargetRot_ = character.LocalRotation();
  const Vec3 cameraAngles = camera.LocalEulerAngles();
  // The camera's pitch is left out, so the first frames ease the view to level.
  cameraTargetRot_ = math::Euler(0.0f, cameraAngles.y, cameraAngles.z);
  // Placed under the character's parent, so that turning the character doesn't carry the helper
  // along.
  engine::SceneObject* helper = engine::SceneObject::Create("Look Helper Point", character.Parent());
  helper->transform().SetLocalPosition(engine::vec3::zero);
  helper->transform().SetLocalRotation(engine::IdentityQuat());
  lookHelperPoint_ = &helper->transform();
}

Vec3 MouseLook::CharacterTargetRotation() const { return math::EulerAngles(characterTargetRot_); }

Vec3 MouseLook::CameraTargetRotation() const { return math::EulerAngles(cameraTargetRot_); }

void MouseLook::LookRotation(Transform& character, Transform& camera, Transform* breakTarget,
                             Transform* shotTarget, Transform* tutorialTarget) {
  const CameraControlSettings* settings = settings_.Get();
  if (settings == nullptr) return;
  const float dt = engine::Time::DeltaTime();

  // With input disabled both stay 0, but the smoothing and the aim assist still run.
  float yaw = 0.0f;
  float pitch = 0.0f;
  if (isRotationInputEnabled_) {
    yaw = LookAxis.x * sensivity_;
    pitch = LookAxis.y * sensivity_;
  }
  // Kept for OnStartAiming. The letters name the axis turned about, so X holds the pitch and Y the
  // yaw.
  inputY_ = yaw;
  inputX_ = pitch;
  if (std::fabs(yaw) > kRotateActionDegrees || std::fabs(pitch) > kRotateActionDegrees) {
    OnRotate.Invoke(PlayerActionsTypes::Rotate);
  }
  if (yaw != 0.0f || pitch != 0.0f) OnRotateCamera.Invoke();

  characterTargetRot_ = characterTargetRot_ * math::AngleAxis(yaw, engine::vec3::up);
  cameraTargetRot_ = cameraTargetRot_ * math::AngleAxis(-pitch, engine::vec3::right);
  // Clamping the target before the slerp keeps input beyond the limit from piling up, so turning
  // back responds at once.
  if (clampVerticalRotation_) {
    cameraTargetRot_ = ClampRotationAroundXAxis(cameraTargetRot_, verticalRotationMinimum_,
                                                verticalRotationMaximum_);
  }
  // The share of the remaining angle covered this frame: smoothness 10, a 0.02 s frame and a
  // coefficient of 1 give 0.2.
  const float smooth = settings->Smoothness * dt * additionalSmoothKoefficient_;
  character.SetLocalRotation(math::Slerp(character.LocalRotation(), characterTargetRot_, smooth));
  camera.SetLocalRotation(math::Slerp(camera.LocalRotation(), cameraTargetRot_, smooth));

  AimAssist(character, camera, breakTarget, shotTarget, tutorialTarget, yaw, pitch, dt);

  if (isRotationInputEnabled_ && lockCursor_) InternalLockUpdate();
}

// Takes one target by priority, tutorial, then shot, then breakable, and points the helper at it.
// The force is a divisor, so easing it from the breakable value (50 by default) to the shot value
// (10) strengthens the pull gradually instead of snapping the view.
void MouseLook::AimAssist(Transform& character, Transform& camera, Transform* breakTarget,
                          Transform* shotTarget, Transform* tutorialTarget, float yaw, float pitch,
                          float dt) {
  const CameraControlSettings& settings = *settings_.Get();
  Transform* point = lookHelperPoint_.Get();
  float force = settings.BreakableAimHelpForce;
  bool assistPitch = false;
  bool hasTarget = false;
  if (tutorialTarget != nullptr) {
    // With a shot force of 10, help is 5 and the doubled force settles at 10, the same as for a
    // shot, but the easing runs at half the rate.
    const float help = settings.ShotAimHelpForce * 0.5f;
    currentShotAimForce_ = math::Lerp(currentShotAimForce_, help, dt * help);
    force = currentShotAimForce_ * 2.0f;
    if (point != nullptr) {
      point->SetPosition(character.Position());
      point->LookAt(tutorialTarget->Position());
    }
    assistPitch = true;
    hasTarget = true;
  } else if (shotTarget != nullptr) {
    // The player's input gathers here and shifts the point aimed at, so the pull can be steered
    // off the target: 10 degrees of pitch raise the point by 0.5.
    targetOffset_ += engine::Vec2(pitch * kAimOffsetPerInput, yaw * kAimOffsetPerInput);
    currentShotAimForce_ = math::Lerp(currentShotAimForce_, settings.ShotAimHelpForce,
                                      dt * settings.ShotAimHelpForce);
    force = currentShotAimForce_;
    if (point != nullptr) {
      point->SetPosition(camera.Position());
      point->LookAt(shotTarget->Position() +
                    Vec3(0.0f, targetOffset_.x - inputOnStartAim_.x,
                         inputOnStartAim_.y - targetOffset_.y));
    }
    assistPitch = true;
    hasTarget = true;
  } else {
    // Back to the breakable value, so the next shot or tutorial target builds its pull up from
    // there again.
    currentShotAimForce_ = settings.BreakableAimHelpForce;
    if (breakTarget != nullptr) {
      if (point != nullptr) {
        point->SetPosition(character.Position());
        point->LookAt(breakTarget->Position());
      }
      hasTarget = true;
    }
  }
  // With no target the look point is stale: nothing is corrected.
  if (!hasTarget || point == nullptr) return;

  // The correction turns by the remaining error over the force, on top of the
  // frame's own input.
  const float yawError = math::DeltaAngle(character.EulerAngles().y, point->EulerAngles().y);
  // The error is the shortest signed angle: from 350 to 10 degrees it is 20, which at a force of
  // 50 adds 0.4 degrees this frame.
  if (std::fabs(yawError) > kAimDeadAngle) {
    characterTargetRot_ =
        characterTargetRot_ * math::AngleAxis(yaw + yawError / force, engine::vec3::up);
    character.SetLocalRotation(
        math::Slerp(character.LocalRotation(), characterTargetRot_, settings.Smoothness * dt));
  }
  // A breakable target corrects the yaw alone; the pitch stays with the player.
  if (!assistPitch) return;
  const float pitchError = math::DeltaAngle(camera.EulerAngles().x, point->EulerAngles().x);
  if (std::fabs(pitchError) > kAimDeadAngle) {
    cameraTargetRot_ =
        cameraTargetRot_ * math::AngleAxis(pitchError / force - pitch, engine::vec3::right);
    camera.SetLocalRotation(
        math::Slerp(camera.LocalRotation(), cameraTargetRot_, settings.Smoothness * dt));
  }
}

void MouseLook::LoadRotation(Transform& character, Transform& camera,
                             const Vec3& characterRotation, const Vec3& cameraRotation) {
  characterTargetRot_ = math::Euler(characterRotation);
  // The x of cameraRotation is ignored, so a loaded view comes back level.
  cameraTargetRot_ = math::Euler(0.0f, cameraRotation.y, cameraRotation.z);
  character.SetLocalRotation(characterTargetRot_);
  camera.SetLocalRotation(cameraTargetRot_);
}

void MouseLook::SetView(Transform& character, Transform& camera, float yaw, float pitch) {
  // Applies even when clampVerticalRotation_ is off.
  pitch = std::fmax(verticalRotationMinimum_, std::fmin(verticalRotationMaximum_, pitch));
  characterTargetRot_ = math::Euler(0.0f, yaw, 0.0f);
  cameraTargetRot_ = math::Euler(pitch, 0.0f, 0.0f);
  character.SetLocalRotation(characterTargetRot_);
  camera.SetLocalRotation(cameraTargetRot_);
}

void MouseLook::OnStartAiming(const Vec3& targetLocalPosition) {
  // Stored as pitch, then yaw, the order targetOffset_ uses, because AimAssist takes the
  // difference of the two.
  inputOnStartAim_ = engine::Vec2(inputX_, inputY_);
  startTargetPointPos_ = targetLocalPosition;
}

// Keeps the offset gathered on one target from carrying over to the next.
void MouseLook::OnClearAiming() { targetOffset_ = engine::Vec2(0.0f, 0.0f); }

void MouseLook::ChangeAdditionalSmoothKoefficient(float value) {
  // Adds instead of replacing, so a caller undoes a change of 0.5 by passing -0.5.
  additionalSmoothKoefficient_ += value;
}

// Unlocking frees the cursor at once. Locking only permits it: the cursor is taken by a later
// InternalLockUpdate, once isCursorLocked_ is true.
void MouseLook::SetCursorLock(bool lock) {
  lockCursor_ = lock;
  if (!lockCursor_) {
    engine::Cursor::SetLockState(engine::CursorLockMode::None);
    engine::Cursor::SetVisible(true);
  }
}

void MouseLook::KeepCursorFree() {
  isCursorLocked_ = false;
  // InternalLockUpdate ignores a left button release in this same frame; otherwise the click that
  // led here could lock the cursor again.
  keptFreeFrame_ = engine::Time::FrameCount();
}

void MouseLook::UpdateCursorLock() {
  if (lockCursor_) InternalLockUpdate();
}

void MouseLook::InternalLockUpdate() {
  // Escape wins over a click released in the same frame.
  if (engine::Input::GetKeyUp(engine::Key::Escape)) {
    isCursorLocked_ = false;
  } else if (engine::Input::GetMouseButtonUp(engine::MouseButton::Left) &&
             engine::Time::FrameCount() != keptFreeFrame_) {
    isCursorLocked_ = true;
  }
  if (isCursorLocked_) {
    engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
    engine::Cursor::SetVisible(false);
  } else {
    engine::Cursor::SetLockState(engine::CursorLockMode::None);
    engine::Cursor::SetVisible(true);
  }
}

Quat MouseLook::ClampRotationAroundXAxis(Quat q, float minimum, float maximum) {
  if (std::fabs(q.w) < 1e-6f) return q;  // exactly upside down: nothing to measure
  q.x /= q.w;
  q.y /= q.w;
  q.z /= q.w;
  q.w = 1.0f;
  // After the division by w, x is the tangent of half the pitch for a turn about the x axis alone:
  // x = 0.5 gives about 53 degrees. With a maximum of 45, x becomes tan(22.5°), about 0.414.
  float angle = 2.0f * math::kRad2Deg * std::atan(q.x);
  angle = math::Clamp(angle, minimum, maximum);
  q.x = std::tan(0.5f * math::kDeg2Rad * angle);
  // With w set to 1 the quaternion is no longer of unit length, which a rotation needs.
  return glm::normalize(q);
}
