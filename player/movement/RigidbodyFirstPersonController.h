#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "player/look/MouseLook.h"

// Stand-in: the first-person mover. So far it only restores a saved look
// (the body's rotation from the saved angles; the camera starts level with the
// saved yaw and roll), owns the look controller and keeps the speed factor
// the need effects change; movement, physics and footsteps come with the
// player's movement.
class RigidbodyFirstPersonController : public engine::Component {
 public:
  MouseLook Look;

  float AdditionalMoveSpeedKoefficient() const { return additionalMoveSpeedKoefficient_; }
  void AddSpeedKoefficient(float value) { additionalMoveSpeedKoefficient_ += value; }

  void LoadRotation(const engine::Vec3& characterRotation, const engine::Vec3& cameraRotation) {
    const engine::Quat body = engine::math::Euler(characterRotation);
    const engine::Quat camera = engine::math::Euler(0.0f, cameraRotation.y, cameraRotation.z);
    Look.SetTargets(body, camera);
    transform().SetLocalRotation(body);
  }

 private:
  float additionalMoveSpeedKoefficient_ = 1.0f;
};
