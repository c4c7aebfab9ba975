#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Stand-in: the needs bars of the survival HUD. So far only the rewarded
// refill's event exists; the bars and the offer come with the HUD.
class NeedsView : public engine::Component {
 public:
  static inline engine::Event<> OnRefill;
};
