#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Transform.h"
#include "player/look/CameraControlSettings.h"
#include "progression/tutorial/PlayerActionsTypes.h"

// View control of the mover. Each LookRotation call turns the target yaw
// (applied to the body) and the target pitch (applied to the camera, held
// within +-90 degrees) by this frame's LookAxis in pixels times the degrees
// per pixel of the sensitivity chosen when the scene started, and eases the
// real rotations towards them. When a target is given the view is pulled
// towards it as well, one target at a time: the tutorial's point wins over
// a shot target, which wins over a break target. On desktop it locks the
// cursor again once nothing has freed it.
//
// A plain object owned by the mover, which calls LookRotation every frame. A
// default-made one is inert until it is made with its settings.
class MouseLook {
 public:
  // Raised with PlayerActionsTypes::Rotate for a frame that turned the view
  // by more than 6 degrees.
  static inline engine::Event<PlayerActionsTypes> OnRotate;
  // Any turn by the player's own input.
  static inline engine::Event<> OnRotateCamera;

  // Pixels of drag since the last frame (x turns, y tilts); the controls
  // overwrite it every frame.
  engine::Vec2 LookAxis{0.0f, 0.0f};

  MouseLook() = default;
  // Reads the sensitivity setting once; creates the auxiliary object "Look
  // Helper Point" beside the body.
  MouseLook(CameraControlSettings* settings, engine::Transform& character,
            engine::Transform& camera);

  // The target rotations as Euler angles (stored with the player's location).
  engine::Vec3 CharacterTargetRotation() const;
  engine::Vec3 CameraTargetRotation() const;

  // Once per frame: the player's input, smoothing, aim assist, cursor lock.
  // Targets may be null.
  void LookRotation(engine::Transform& character, engine::Transform& camera,
                    engine::Transform* breakTarget, engine::Transform* shotTarget,
                    engine::Transform* tutorialTarget);
  // Restores a saved look: the body from its saved angles, the camera level
  // (the saved pitch is not restored), both at once.
  void LoadRotation(engine::Transform& character, engine::Transform& camera,
                    const engine::Vec3& characterRotation, const engine::Vec3& cameraRotation);
  // Turns the body to `yaw` (degrees about up; 0 faces +z, 90 faces +x) and
  // tilts the camera by `pitch` (degrees, positive looks down, clamped to the
  // look's limits), both at once and without smoothing back.
  void SetView(engine::Transform& character, engine::Transform& camera, float yaw, float pitch);

  void OnStartAiming(const engine::Vec3& targetLocalPosition);
  void OnClearAiming();
  // Need effects add and take back factors; a lower factor makes the view lag.
  void ChangeAdditionalSmoothKoefficient(float value);
  float AdditionalSmoothKoefficient() const { return additionalSmoothKoefficient_; }

  void ChangeRotationInput(bool enabled) { isRotationInputEnabled_ = enabled; }
  bool IsRotationInputEnabled() const { return isRotationInputEnabled_; }
  // Clearing the lock flag frees and shows the cursor; setting it lets the
  // next frame lock it again.
  void SetCursorLock(bool lock);
  bool IsCursorLockEnabled() const { return lockCursor_; }
  bool IsCursorLocked() const { return isCursorLocked_; }
  // The cursor stays free in play until the player's next left click, as
  // after Escape. The release of a click in this very frame (the one that
  // closed a window) does not count: it went to the window's button.
  void KeepCursorFree();
  void UpdateCursorLock();
  void SetClampVerticalRotation(bool clamp) { clampVerticalRotation_ = clamp; }

  float Sensivity() const { return sensivity_; }
  CameraControlSettings* Settings() const { return settings_.Get(); }
  engine::Transform* LookHelperPoint() const { return lookHelperPoint_.Get(); }

 private:
  static engine::Quat ClampRotationAroundXAxis(engine::Quat q, float minimum, float maximum);
  // Pulls the view towards the first target set; nothing without one.
  void AimAssist(engine::Transform& character, engine::Transform& camera,
                 engine::Transform* breakTarget, engine::Transform* shotTarget,
                 engine::Transform* tutorialTarget, float yaw, float pitch, float deltaTime);
  void InternalLockUpdate();

  engine::Ref<CameraControlSettings> settings_;
  engine::Quat characterTargetRot_ = engine::IdentityQuat();
  engine::Quat cameraTargetRot_ = engine::IdentityQuat();
  engine::Ref<engine::Transform> lookHelperPoint_;
  float verticalRotationMinimum_ = -90.0f;
  float verticalRotationMaximum_ = 90.0f;
  float additionalSmoothKoefficient_ = 1.0f;
  float currentShotAimForce_ = 0.0f;
  engine::Vec2 inputOnStartAim_{0.0f, 0.0f};
  engine::Vec2 targetOffset_{0.0f, 0.0f};
  engine::Vec3 startTargetPointPos_{0.0f};
  float inputY_ = 0.0f;  // this frame's yaw input, degrees
  float inputX_ = 0.0f;  // this frame's pitch input, degrees
  float sensivity_ = 0.0f;
  bool clampVerticalRotation_ = true;
  bool isCursorLocked_ = true;
  // The frame whose left-button release does not lock the cursor (KeepCursorFree).
  long long keptFreeFrame_ = -1;
  bool lockCursor_ = true;
  bool isRotationInputEnabled_ = true;
};
