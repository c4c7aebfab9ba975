#pragma once

#include "engine/data/EnumNames.h"

// What the quantity slider asks a count for.
enum class GroupOperationTypes { Delete = 0, Move = 1 };
ENGINE_ENUM_NAMES(GroupOperationTypes, Delete, Move)
