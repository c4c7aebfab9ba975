#pragma once

#include "player/controls/Joystick.h"

// The joystick that stays where it is placed (the one the game uses).
class FixedJoystick : public Joystick {};
