/*
 * Tests points against the box, ignoring its object's rotation and scale.
 */
#include "core/LevelBounds.h"

#include <cmath>

#include "engine/data/FieldCodec.h"
#include "engine/scene/Transform.h"

bool LevelBounds::Contains(const engine::Vec3& point) const {
  const engine::Vec3 centre = transform().Position();
  for (int axis = 0; axis < 3; ++axis) {
    // NaN compares false, so it needs its own test; with a size of 10, an offset of exactly 5
    // passes.
    if (!std::isfinite(point[axis]) || std::fabs(point[axis] - centre[axis]) > size_[axis] * 0.5f) {
      return false;
    }
  }
  return true;
}

void LevelBounds::Fields(engine::FieldVisitor& v) { v.Field("_size", size_); }
