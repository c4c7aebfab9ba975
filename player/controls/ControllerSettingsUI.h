#pragma once

#include "engine/scene/Component.h"

// A tag without state: the player hub finds the control canvas it made from
// its template by this component, and MobileController::Init looks for the
// joystick, the touch field and the sprint controller below it.
class ControllerSettingsUI : public engine::Component {};
