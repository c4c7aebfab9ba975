/*
 * Numbers the dialog's questions; ConfirmationWindow uses the values as row indexes into its text
 * table, so both must keep the same order.
 */
#pragma once

#include "engine/data/EnumNames.h"

// The questions the yes / no dialog asks.
enum class ConfirmationTypes {
  ExitFromMainMenu = 0,
  NewGame = 1,
  SaveSettings = 2,
  ClearData = 3,
  SceneTransition = 4,
  ExitToMainMenu = 5,
  LoadAfterGameOver = 6,
};

ENGINE_ENUM_NAMES(ConfirmationTypes, ExitFromMainMenu, NewGame, SaveSettings, ClearData,
                  SceneTransition, ExitToMainMenu, LoadAfterGameOver)
