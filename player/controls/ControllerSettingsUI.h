#pragma once

#include "engine/scene/Component.h"

// Marks the root of the control canvas: the hub creates it, and the touch
// controls find the joystick, the touch-look field and the sprint controller
// inside it.
class ControllerSettingsUI : public engine::Component {};
