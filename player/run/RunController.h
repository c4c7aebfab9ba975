#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "player/needs/ActivityType.h"
#include "player/run/StaminaCalculations.h"

// Stand-in: sprinting and stamina. So far only the activity events the needs
// listen to, the current activity and the stamina model exist; the sprint
// button, the classification of the movement and draining stamina come with
// running.
class RunController : public engine::Component {
 public:
  static inline engine::Event<> OnRun;
  static inline engine::Event<> OnIdle;
  static inline engine::Event<> OnWalk;
  static inline engine::Event<ActivityType> OnMovementTypeChanged;
  static inline ActivityType CurrentMovementType = ActivityType::Idle;

  StaminaCalculations& Stamina() { return stamina_; }

 private:
  StaminaCalculations stamina_;
};
