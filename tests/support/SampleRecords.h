/*
 * Two plain records, one nested in the other, whose Fields templates pass a visitor each member's
 * name and pointer. Defaulted equality lets a whole record be compared after a round trip.
 */
#pragma once

// Save records shaped like the game's location record, for the storage tests and benchmarks.

#include <string>

#include "engine/math/Math.h"

namespace testsupport {

struct PlayerTransfrom {
  engine::Vec3 Position{};
  engine::Vec3 CharacterRotation{};
  engine::Vec3 CameraRotation{};
  float Health = 1;
  // Compares floats exactly, without tolerance, so a record holding NaN is unequal even to itself.
  bool operator==(const PlayerTransfrom&) const = default;

  template <class V>
  static void Fields(V& v) {
    v("Position", &PlayerTransfrom::Position);
    v("CharacterRotation", &PlayerTransfrom::CharacterRotation);
    v("CameraRotation", &PlayerTransfrom::CameraRotation);
    v("Health", &PlayerTransfrom::Health);
  }
};

struct PlayerLocationData {
  std::string CurrentScene;
  PlayerTransfrom CurrentPositionOnScene;
  bool IsSaveOnTransitionScene = false;
  bool operator==(const PlayerLocationData&) const = default;

  template <class V>
  static void Fields(V& v) {
    // A member added to the struct needs a line here too; otherwise equality compares it but
    // visitors never see it.
    v("CurrentScene", &PlayerLocationData::CurrentScene);
    v("CurrentPositionOnScene", &PlayerLocationData::CurrentPositionOnScene);
    v("IsSaveOnTransitionScene", &PlayerLocationData::IsSaveOnTransitionScene);
  }
};

}  // namespace testsupport
