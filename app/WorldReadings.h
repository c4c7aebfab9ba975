#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace app {

// The building mode: the structure being placed ("Bonfire", "Shelter"),
// whether its preview may stand where it is, the preview's position and its
// turn (degrees).
struct BuildingReading {
  std::string type;
  bool ready = false;
  engine::Vec3 position{0.0f};
  float angle = 0.0f;
};
// None while the mode is off (or without a player).
std::optional<BuildingReading> ReadBuilding();

// The HUD's compass: the yaw its strip shows (degrees, 0 facing north, 90
// east) and each marker as it stands on the strip: its kind, the path of the
// place it marks, its offset from the strip's centre (canvas units, right
// positive), its scale and its alpha.
struct CompassReading {
  struct MarkerReading {
    std::string kind;
    std::string target;
    float x = 0.0f;
    float scale = 0.0f;
    float alpha = 0.0f;
  };
  float heading = 0.0f;
  std::vector<MarkerReading> markers;
};
// None in a scene without a compass.
std::optional<CompassReading> ReadCompass();

// One construction site: its object's path, the units handed in of each
// requirement (in their order), the units handed in and required over all,
// whether it is finished and whether its panel is up.
struct SiteReading {
  std::string object;
  std::vector<int> counts;
  int handedIn = 0;
  int required = 0;
  bool finished = false;
  bool panelShown = false;
};
// Every construction site of the loaded scenes, active or not, by path.
std::vector<SiteReading> ReadSites();

// One elevator: its object's path, the platform's place along its travel (0
// the lower stop, 1 the upper one), the stop it stands at ("Down", "Up", or
// empty between them or while riding), whether it rides and which way, and
// whether its danger zone is armed.
struct ElevatorReading {
  std::string object;
  float value = 0.0f;
  std::string stop;
  bool moving = false;
  bool movingUp = false;
  bool dangerZoneArmed = false;
};
// Every elevator of the loaded scenes, active or not, by path.
std::vector<ElevatorReading> ReadElevators();

}  // namespace app
