#pragma once

#include "engine/data/EnumNames.h"

// What a time skip is for.
enum class SkipTypes { Craft = 0, Sleep = 1 };

ENGINE_ENUM_NAMES(SkipTypes, Craft, Sleep)
