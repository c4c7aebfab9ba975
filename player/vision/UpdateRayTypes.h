#pragma once

#include "engine/data/EnumNames.h"

// How often a kind of look ray is cast (Vision::UpdateTimes gives the seconds).
enum class UpdateRayTypes { Rarely = 0, Medium = 1, Often = 2 };

inline constexpr int kUpdateRayTypeCount = 3;

ENGINE_ENUM_NAMES(UpdateRayTypes, Rarely, Medium, Often)
