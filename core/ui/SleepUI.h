#pragma once

#include "engine/scene/Component.h"

// Stand-in: the sleep window. Only the component exists so far; the window
// comes with time skipping and sleep.
class SleepUI : public engine::Component {};
