/*
 * Numbers and names the targets a look ray can seek.
 */
#pragma once

#include "engine/data/EnumNames.h"

// The kinds of target the look ray looks for.
enum class VisionTypes {
  Pickup = 0,
  Breakable = 1,
  Container = 2,
  Outline = 3,
  Shelter = 4,
  Bonfire = 5,
  Building = 6,
  Workbench = 7,
  Aim = 8,
  Fight = 9,
  Note = 10,
  MiniGame = 11,
  Press = 12,
};

// One more than the highest value, Press (12 + 1); a new kind raises it.
inline constexpr int kVisionTypeCount = 13;

ENGINE_ENUM_NAMES(VisionTypes, Pickup, Breakable, Container, Outline, Shelter, Bonfire, Building,
                  Workbench, Aim, Fight, Note, MiniGame, Press)
