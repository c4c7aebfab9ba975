#pragma once

#include "core/SingletonBehaviour.h"
#include "engine/core/Event.h"

namespace AI {

class ISpawnable;

// Stand-in: one per game scene. So far only the singleton and its two
// announcements exist (the route assigner listens to OnSpawn); nothing
// raises them until spawning comes (the rules, the populations kept, the
// booked deaths and their return). Creatures stand in the scene's data
// meanwhile.
class AISpawnSystem : public SingletonBehaviour<AISpawnSystem> {
 public:
  engine::Event<ISpawnable*> OnSpawn;
  engine::Event<ISpawnable*> OnDespawn;
};

}  // namespace AI
