#pragma once

#include "engine/data/EnumNames.h"

// The placements of interstitials. A value's name is the placement name the
// ads SDK and the analytics events are given.
enum class InterstitialPlacementTypes {
  OnExitFromPause = 0,
  OnFinishSleep = 1,
  OnLongAFK = 2,
  OnRegularInterstitialByTimer = 3,
  OnReloadSaveOnGameOver = 4,
  OnExitToMenuFromGameOver = 5,
  OnTaskComplete = 6,
};

ENGINE_ENUM_NAMES(InterstitialPlacementTypes, OnExitFromPause, OnFinishSleep, OnLongAFK,
                  OnRegularInterstitialByTimer, OnReloadSaveOnGameOver, OnExitToMenuFromGameOver,
                  OnTaskComplete)
