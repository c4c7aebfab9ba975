#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A free camera for looking around a scene in the viewer: while the cursor
// is locked the mouse turns it (yaw and pitch, pitch held within ±89°) and
// W, A, S, D move it along its view, Q and E down and up, Shift faster. A
// left click locks the cursor, Escape frees it.
class FlyCamera : public Component {
 public:
  float Speed() const { return speed_; }
  void SetSpeed(float metresPerSecond) { speed_ = metresPerSecond; }
  float Sensitivity() const { return sensitivity_; }
  void SetSensitivity(float degreesPerPixel) { sensitivity_ = degreesPerPixel; }

  void Start() override;
  void Update() override;

 private:
  float speed_ = 4.0f;
  float sensitivity_ = 0.15f;
  float yaw_ = 0.0f;
  float pitch_ = 0.0f;
};

}  // namespace engine
