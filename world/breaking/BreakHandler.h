#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Stand-in: breaking the faced object. So far only the event of a hit that
// broke something exists (energy pays for it); targets, hits, drops and wear
// come with breaking.
class BreakHandler : public engine::Component {
 public:
  static inline engine::Event<> OnBreak;
};
