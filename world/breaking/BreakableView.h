#pragma once

#include "engine/scene/Component.h"

// Stand-in: the health bar of the object being broken. Only the component
// exists so far; the bar comes with breaking.
class BreakableView : public engine::Component {};
