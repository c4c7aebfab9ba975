#pragma once

#include "engine/data/EnumNames.h"

// The structures the player can place.
enum class BuildingTypes { Bonfire = 0, Shelter = 1 };

ENGINE_ENUM_NAMES(BuildingTypes, Bonfire, Shelter)
