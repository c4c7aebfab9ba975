#pragma once

#include "core/SingletonBehaviour.h"

namespace AI {

// Stand-in: one per game scene. So far only the singleton itself exists, so
// that scene changes can clear it; its behaviour comes with the creatures.
class AISpawnSystem : public SingletonBehaviour<AISpawnSystem> {};

}  // namespace AI
