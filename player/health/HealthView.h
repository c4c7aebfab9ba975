#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Stand-in: the health bar of the survival HUD. So far only the rewarded
// refill's event exists; the bar and its offer come with the HUD.
class HealthView : public engine::Component {
 public:
  static inline engine::Event<> OnRVRefillHealth;
};
