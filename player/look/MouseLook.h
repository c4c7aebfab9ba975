#pragma once

#include "engine/math/Math.h"

// Stand-in: the look controller. So far it only holds the two target
// rotations the save system stores and restores and the smoothing factor the
// need effects change; input, clamps, smoothing and aim assist come with the
// player's look.
class MouseLook {
 public:
  // The body's and the camera's target rotations as Euler angles.
  engine::Vec3 CharacterTargetRotation() const { return engine::math::EulerAngles(characterTarget_); }
  engine::Vec3 CameraTargetRotation() const { return engine::math::EulerAngles(cameraTarget_); }

  float AdditionalSmoothKoefficient() const { return additionalSmoothKoefficient_; }
  // Adds to the smoothing factor (a lower one makes the view lag).
  void ChangeAdditionalSmoothKoefficient(float value) { additionalSmoothKoefficient_ += value; }

  void SetTargets(const engine::Quat& character, const engine::Quat& camera) {
    characterTarget_ = character;
    cameraTarget_ = camera;
  }

 private:
  engine::Quat characterTarget_ = engine::IdentityQuat();
  engine::Quat cameraTarget_ = engine::IdentityQuat();
  float additionalSmoothKoefficient_ = 1.0f;
};
