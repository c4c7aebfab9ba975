#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "player/look/MouseLook.h"

// Stand-in: the first-person mover. So far it only restores a saved look
// (the body's rotation from the saved angles; the camera starts level with the
// saved yaw and roll) and owns the look controller; movement, physics and
// footsteps come with the player's movement.
class RigidbodyFirstPersonController : public engine::Component {
 public:
  MouseLook Look;

  void LoadRotation(const engine::Vec3& characterRotation, const engine::Vec3& cameraRotation) {
    const engine::Quat body = engine::math::Euler(characterRotation);
    const engine::Quat camera = engine::math::Euler(0.0f, cameraRotation.y, cameraRotation.z);
    Look.SetTargets(body, camera);
    transform().SetLocalRotation(body);
  }
};
