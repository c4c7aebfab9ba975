#pragma once

#include "engine/scene/Component.h"

// Stand-in: a world container. Only the component exists so far; its slots,
// opening and saving come with world containers.
class ItemsContainer : public engine::Component {};
