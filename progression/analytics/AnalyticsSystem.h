#pragma once

#include "engine/scene/Component.h"

// Stand-in: the analytics system (a plain component kept with the systems).
// It sends nothing yet; the events come with analytics.
class AnalyticsSystem : public engine::Component {};
