#pragma once

#include "progression/tutorial/TutorialUI.h"

// A component the tutorial restricts: it reconfigures itself from each state.
class ITutoriable {
 public:
  virtual ~ITutoriable() = default;
  virtual void OnStartTutorial() = 0;
  virtual void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting& setting) = 0;
  virtual void OnFinishTutorial() = 0;
};
