#pragma once

#include "engine/data/EnumNames.h"

// The kinds of world containers.
enum class ContainerType { Trash = 0, Predefined = 1, Shop = 2, Tutorial = 3, Random = 4 };
ENGINE_ENUM_NAMES(ContainerType, Trash, Predefined, Shop, Tutorial, Random)
