#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Stand-in: the player's sleep. So far only the events the needs and the
// health listen to exist; the sleep dialog, skipping the sleep's minutes and
// saving on waking come with time skipping and sleep.
class SleepHandler : public engine::Component {
 public:
  static inline engine::Event<bool> OnSleep;  // true when the player lies down
  static inline engine::Event<> OnFullRecovery;
};
