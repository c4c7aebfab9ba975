#pragma once

#include "engine/scene/Component.h"

// Stand-in: the player's sleep. Only the component exists so far; entering
// and leaving sleep come with time skipping and sleep.
class SleepHandler : public engine::Component {};
