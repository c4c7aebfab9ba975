#pragma once

#include "engine/data/EnumNames.h"

// The player's four needs.
enum class NeedType { Temperature = 0, Energy = 1, Thirst = 2, Hunger = 3 };
ENGINE_ENUM_NAMES(NeedType, Temperature, Energy, Thirst, Hunger)
