#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace app {

// The player's ranged combat: whether he is aiming, the ranged weapon in his
// hands (its item name, or none), the ammunition he carries for it (arrows
// for the bow, bullets for the rifle and the pistol; none without a ranged
// weapon) and whether the aim panel's offer of more ammunition is up.
struct AimReading {
  bool aiming = false;
  std::optional<std::string> weapon;
  std::optional<int> ammunition;
  bool offer = false;
};
// None without a player (or a player without the shoot handler).
std::optional<AimReading> ReadAim();

// One arrow out of the pool: "flying" or "stuck", its position and, for a
// stuck one, the path of the object it hangs on.
struct ArrowReading {
  std::string state;
  engine::Vec3 position{0.0f};
  std::optional<std::string> stuckIn;
};
// The arrows in flight and stuck in things, in scene order (those waiting in
// the pool are left out).
std::vector<ArrowReading> ReadArrows();

}  // namespace app
