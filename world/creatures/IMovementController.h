#pragma once

#include "engine/math/Math.h"

// What places a creature on the navigation mesh.
class IMovementController {
 public:
  virtual ~IMovementController() = default;
  virtual void SetPosition(const engine::Vec3& position) = 0;
};
