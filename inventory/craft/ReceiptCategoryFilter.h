#pragma once

#include "engine/data/EnumNames.h"

// The craft window's tabs, by their index.
enum class ReceiptCategoryFilter { Weapons = 0, Tools = 1, Build = 2, Cloth = 3, Food = 4 };

ENGINE_ENUM_NAMES(ReceiptCategoryFilter, Weapons, Tools, Build, Cloth, Food)
