#pragma once

#include "engine/data/EnumNames.h"

// What is put on a bonfire.
enum class BonfireFuelTypes { Wood = 0, Branch = 1 };

ENGINE_ENUM_NAMES(BonfireFuelTypes, Wood, Branch)
