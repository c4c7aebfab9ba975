#pragma once

namespace AI {

// One creature's death, in game hours since the start of the game: when it
// died and when it is to come back. Nothing keeps these: the spawn rules book
// deaths in their own schedules.
struct AIDeathInfo {
  int HourOfDestroy = 0;
  int HourToSpawn = 0;
};

}  // namespace AI
