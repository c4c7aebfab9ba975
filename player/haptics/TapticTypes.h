#pragma once

#include "engine/data/EnumNames.h"

// The kinds of haptic pulse the game gives.
enum class TapticTypes { Light = 0, Medium = 1, Heavy = 2, Click = 3 };

ENGINE_ENUM_NAMES(TapticTypes, Light, Medium, Heavy, Click)
