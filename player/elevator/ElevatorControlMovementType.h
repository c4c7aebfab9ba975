#pragma once

#include "engine/data/EnumNames.h"

// What a control panel of the elevator asks for: to go up, to go down, or
// the other way from the last direction.
enum class ElevatorControlMovementType { Up = 0, Down = 1, Reverse = 2 };

ENGINE_ENUM_NAMES(ElevatorControlMovementType, Up, Down, Reverse)
