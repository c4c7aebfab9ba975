#pragma once

#include "engine/scene/Component.h"

// Marks the safe's lock panel on the HUD: its children are the lock's
// buttons and display, shown when the player opens a safe.
class LockPanel : public engine::Component {};
