#pragma once

#include "engine/scene/Component.h"

// Marks a workbench in the world: facing it opens the craft window, and
// standing at it (inside its trigger) lets the receipts that need it be
// crafted.
class Workbench : public engine::Component {};
