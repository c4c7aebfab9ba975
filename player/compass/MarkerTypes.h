#pragma once

#include "engine/data/EnumNames.h"

// The kinds of compass marker; the value picks the marker's icon.
enum class MarkerTypes {
  QuestPoint = 0,
  Food = 1,
  Resource = 2,
  Weapons = 3,
  Area = 4,
  Workbench = 5,
  Antenna = 6,
  Hungar = 7,
};

inline constexpr int kMarkerTypeCount = 8;

ENGINE_ENUM_NAMES(MarkerTypes, QuestPoint, Food, Resource, Weapons, Area, Workbench, Antenna, Hungar)
