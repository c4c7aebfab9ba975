#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/IEventable.h"
#include "core/SingletonBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "world/creatures/AISystemData.h"
#include "world/creatures/SpawnableID.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace AI {

class ISpawnable;
class ISpawnInfo;
class SpawnRule;

// Keeps the game scene's creature populations (one per game scene): a spawn
// pass runs 0.1 s after the game starts and after every finished time skip
// (not by the hourly clock). For each rule in list order it makes
//   initialCount - living creatures of the rule - deaths not yet due
// creatures: first from the rule's due deaths (each comes back as the
// species it was), then from the rule's default template, all under
// `_parentObject` and with the rule's ID. Too many living ones are warned
// about ("There are to many objects!!") and nothing is made; so are due
// deaths that cannot all come back.
//
// A made creature is registered under its rule until its death, which books
// it in the first rule with its ID for its return; OnSpawn (the route
// assigner places it on a route) and OnDespawn announce both.
//
// Errors: bad data: a template that names nothing, or whose object has no
// ISpawnable, is reported; such an object is destroyed and not counted.
class AISpawnSystem : public SingletonBehaviour<AISpawnSystem>, public IEventable {
 public:
  static constexpr float DelayBeforeSpawn = 0.1f;

  engine::Event<ISpawnable*> OnSpawn;
  engine::Event<ISpawnable*> OnDespawn;

  // The living creatures of the rule with `id`.
  int AliveCount(const SpawnableID& id) const;
  const std::vector<engine::Ref<SpawnRule>>& SpawnRules() const { return spawnRules_; }

  // The spawn pass (see above); its name is the one the delayed call uses.
  void TimeSystemOnFinishSkipping();
  // Makes one creature of `info` for the rule `id`; null when none was made.
  ISpawnable* Spawn(ISpawnInfo* info, const SpawnableID& id);
  void HandleSpawnedObject(ISpawnable* spawnable);
  // A creature's death: its booking.
  void AIControllerObjectDestroy(engine::SceneObject* object);

  void SetEvents() override;
  void ClearEvents() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("TimeSystemOnFinishSkipping", &AISpawnSystem::TimeSystemOnFinishSkipping);
  }
  void Fields(engine::FieldVisitor& v);

  // The key the system's own record would be stored under; it stores none
  // (the spawn rules save their schedules), so it is empty.
  const std::string& SaveFilename() const { return saveFilename_; }

 private:
  std::vector<engine::Ref<SpawnRule>> spawnRules_;
  engine::Ref<engine::Transform> parentObject_;
  // A schedule of its own beside the rules' (by hour, the species to come
  // back, and the next hour due): kept empty, nothing reads them.
  AISystemData data_;
  std::map<int, std::vector<engine::Ref<AnimalConfig>>> timeToSpawnAI_;
  int nextRespawnHour_ = 0;
  std::string saveFilename_;
  std::map<SpawnableID, std::vector<engine::Ref<ISpawnable>>> aliveObjects_;
  bool subscribed_ = false;
};

}  // namespace AI
