#pragma once

#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "world/creatures/AnimalConfig.h"

namespace AI {

// The spawn system's own record of dead creatures: by the game hour they are
// to come back, the species of those that died for it. Nothing fills or
// stores it: the spawn rules keep and save their own schedules.
struct AISystemData {
  std::map<int, std::vector<engine::Ref<AnimalConfig>>> DeadAnimalsInfo;
};

}  // namespace AI
