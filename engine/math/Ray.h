#pragma once

#include "engine/math/Math.h"

namespace engine {

// A half-line: an origin and a direction (cameras give a unit direction;
// physics queries normalise whatever they get).
struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};
  Vec3 GetPoint(float distance) const { return origin + math::Normalized(direction) * distance; }
};

}  // namespace engine
