#pragma once

#include "engine/scene/Component.h"

// Marks an object as one that shots can take apart; it has no behaviour.
class DestroyableObject : public engine::Component {};
