#pragma once

#include "engine/scene/Component.h"

// Stand-in: the player's body temperature (the message canvas finds it, the
// temperature need reads it). So far the warmth offset is always 0 degrees;
// clothes, bonfires and temperature zones come with the body temperature.
class PlayerTemperature : public engine::Component {
 public:
  // Degrees the clothes, a bonfire and zones add to the outside temperature.
  float Temperature() const { return 0.0f; }
};
