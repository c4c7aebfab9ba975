#pragma once

#include "engine/math/Math.h"

// The saved record of one placed bonfire: its fuel (game minutes), where it
// stands (position, Euler angles in degrees) and the game hour (hours since
// the start of the game) it was last fed or went out. A new record holds
// zeros.
struct BonfireData {
  // An out bonfire left alone for more than this many game hours is removed.
  static constexpr int HoursToDestroy = 24;

  int CurrentHealth = 0;
  engine::Vec3 Position{0.0f};
  engine::Vec3 Rotation{0.0f};
  int LastInteractionHour = 0;

  template <class V>
  static void Fields(V& v) {
    v("CurrentHealth", &BonfireData::CurrentHealth);
    v("Position", &BonfireData::Position);
    v("Rotation", &BonfireData::Rotation);
    v("LastInteractionHour", &BonfireData::LastInteractionHour);
  }
};
