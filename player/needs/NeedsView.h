#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

// Stand-in: the needs bars of the survival HUD. So far only the tap event the
// tooltip listens to and the rewarded refill's event exist; the bars and the
// offer come with the HUD.
class NeedsView : public engine::Component {
 public:
  // The tapped bar's position and the tooltip's text.
  static inline engine::Event<engine::Vec3, std::string> OnDescriptionClick;
  static inline engine::Event<> OnRefill;
};
