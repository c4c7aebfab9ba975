#pragma once

#include "engine/math/Math.h"

// The saved record of one shelter: where it stands (position, Euler angles
// in degrees), the local Euler angles of its first child (the part that
// turns) and its condition, 0 to MaxCondition. A new record stands at the
// origin, intact.
struct ShelterData {
  static constexpr int MaxCondition = 100;

  engine::Vec3 Position{0.0f};
  engine::Vec3 Rotation{0.0f};
  engine::Vec3 InnerRotation{0.0f};
  int Condition = MaxCondition;

  template <class V>
  static void Fields(V& v) {
    v("Position", &ShelterData::Position);
    v("Rotation", &ShelterData::Rotation);
    v("InnerRotation", &ShelterData::InnerRotation);
    v("Condition", &ShelterData::Condition);
  }
};
