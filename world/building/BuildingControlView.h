#pragma once

#include "engine/scene/Component.h"

// Stand-in: the building buttons on the HUD. Only the component exists so
// far; the buttons come with building placement.
class BuildingControlView : public engine::Component {};
