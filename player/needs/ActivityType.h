#pragma once

#include "engine/data/EnumNames.h"

// How the player is moving, as the needs weigh it.
enum class ActivityType { Idle = 0, Walk = 5, Run = 15, Sleep = 20 };

ENGINE_ENUM_NAMES(ActivityType, Idle, Walk, Run, Sleep)
