#pragma once

#include "engine/data/EnumNames.h"

// The body position a garment is worn on.
enum class ClothTypes { Head = 0, Body = 1, Legs = 2, Shoes = 3 };
ENGINE_ENUM_NAMES(ClothTypes, Head, Body, Legs, Shoes)
