#pragma once

#include "progression/tutorial/TutorialUI.h"

// What the tutorial lets the player do with a ranged weapon, held alike by
// the shoot handler and the aim panel: everything outside the tutorial,
// nothing once it starts, and what each of its states allows.
struct ShotTutorialGate {
  bool EnterAim = true;
  bool ExitAim = true;
  bool Shoot = true;

  void OnStartTutorial() { EnterAim = ExitAim = Shoot = false; }
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting& setting) {
    EnterAim = setting.Shot.CanEnterAim;
    ExitAim = setting.Shot.CanExitAim;
    Shoot = setting.Shot.CanShoot;
  }
  void OnFinishTutorial() { EnterAim = ExitAim = Shoot = true; }
};
