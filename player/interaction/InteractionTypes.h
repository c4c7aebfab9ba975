#pragma once

#include "engine/data/EnumNames.h"

// The action button's current mode, chosen from the object in front of the
// player; its label and the release of the button follow it.
enum class InteractionTypes {
  Empty = 0,
  Take = 1,
  Open = 2,
  Hit = 3,
  Mine = 4,
  Build = 5,
  BonfireFuel = 6,
  Sleep = 7,
  Shop = 8,
  Workbench = 9,
  Note = 10,
  MiniGame = 11,
  Press = 12,
};

ENGINE_ENUM_NAMES(InteractionTypes, Empty, Take, Open, Hit, Mine, Build, BonfireFuel, Sleep, Shop,
                  Workbench, Note, MiniGame, Press)
