#pragma once

#include "engine/data/EnumNames.h"

// How far a tutorial state has revealed the need bars of the HUD: the
// "Enable" states show bars and set their needs to fixed values, the "Only"
// states keep the bars shown so far and hide the rest.
enum class NeedState {
  None = 0,
  EnableTemperature = 1,
  OnlyTemperature = 2,
  EnableTemperatureAndFoodAndDrink = 3,
  OnlyTempAndFoodAndDrink = 4,
  EnableFull = 5,
  Full = 6,
};

ENGINE_ENUM_NAMES(NeedState, None, EnableTemperature, OnlyTemperature,
                  EnableTemperatureAndFoodAndDrink, OnlyTempAndFoodAndDrink, EnableFull, Full)
