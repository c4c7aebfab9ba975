#pragma once

#include "engine/scene/Component.h"

// Stand-in: the player's body temperature. So far only the component exists
// (the message canvas finds it); the temperature model comes with the
// player's survival.
class PlayerTemperature : public engine::Component {};
