#pragma once

#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

// World-wide physics settings (data/physics/settings.json). Every field is
// optional in the file; a missing one keeps the default below.
struct PhysicsSettings {
  Vec3 gravity{0.0f, -9.81f, 0.0f};
  // The material of a collider that sets none.
  float defaultFriction = 0.6f;
  float defaultBounciness = 0.0f;
  // Two colliders closer than this count as touching for the contact callbacks.
  float contactOffset = 0.01f;
  // A dynamic body slower than both thresholds for `sleepTime` seconds sleeps.
  float sleepLinearSpeed = 0.15f;
  float sleepAngularSpeed = 0.15f;
  float sleepTime = 0.5f;
  int solverIterations = 10;

  // Throws std::invalid_argument naming the faulty field.
  static PhysicsSettings Parse(std::string_view json);
  // Throws std::runtime_error when the file cannot be read.
  static PhysicsSettings LoadFile(const std::string& path);
};

}  // namespace engine
