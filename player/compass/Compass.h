#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

// Stand-in: the compass strip. So far only the tap event the tooltip listens
// to exists; the strip and its markers come with the compass.
class Compass : public engine::Component {
 public:
  // The compass's position and the tooltip's text.
  static inline engine::Event<engine::Vec3, std::string> OnDescriptionClick;
};
