#pragma once

#include "engine/scene/Component.h"

// Marks where a safe may stand; it has no behaviour and is placed on nothing.
class SafeSpawnPoints : public engine::Component {};
