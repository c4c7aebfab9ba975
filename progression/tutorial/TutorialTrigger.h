#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "progression/tutorial/TutorialStates.h"

// On a trigger volume of a tutorial scene: the player walking into it
// completes the tutorial step `State` (when that step is current and waits
// for a trigger); the volume then switches itself off.
class TutorialTrigger : public engine::Component {
 public:
  TutorialStates State = TutorialStates::GetToCoast;

  void Fields(engine::FieldVisitor& v);
};
