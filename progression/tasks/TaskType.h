#pragma once

#include "engine/data/EnumNames.h"

// What a side task asks of the player: collect, hunt, craft or mine an amount,
// live a number of game hours, or walk about a place.
enum class TaskType {
  Collect = 0,
  Hunt = 1,
  Craft = 2,
  Mine = 3,
  Live = 4,
  Moving = 5,
};

ENGINE_ENUM_NAMES(TaskType, Collect, Hunt, Craft, Mine, Live, Moving)
