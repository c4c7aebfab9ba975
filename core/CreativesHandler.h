#pragma once

#include "engine/scene/Component.h"

// A component with no fields and no behaviour, kept so that scenes that
// carry it load.
class CreativesHandler : public engine::Component {};
