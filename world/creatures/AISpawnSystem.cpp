/*
 * Turns spawn rules into living creatures in passes: a pass works out what a rule lacks, Spawn
 * makes the object and stamps the rule's ID on it, and HandleSpawnedObject enters it in
 * aliveObjects_. A death takes the creature out of that map and books the hour in a rule, where a
 * later pass picks it up through GetInfoToRespawn. SetEvents starts the passes; ClearEvents lets
 * go of both the clock and the creatures.
 */
#include "world/creatures/AISpawnSystem.h"

#include <algorithm>
#include <string>

#include "core/TimeSystem.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "world/creatures/IDestroyableGameObject.h"
#include "world/creatures/ISpawnInfo.h"
#include "world/creatures/ISpawnable.h"
#include "world/creatures/SpawnRule.h"

namespace AI {

namespace {
// The booking of a death and the test for due ones both take their hour here, so they share one
// scale; without a clock both see hour 0.
int HoursSinceStart() {
  const TimeSystem* clock = TimeSystem::Instance();
  return clock != nullptr ? clock->GetHoursSinceStart() : 0;
}
}  // namespace

void AISpawnSystem::Fields(engine::FieldVisitor& v) {
  v.Field("_spawnRules", spawnRules_);
  v.Field("_parentObject", parentObject_);
}

int AISpawnSystem::AliveCount(const SpawnableID& id) const {
  const auto it = aliveObjects_.find(id);
  if (it == aliveObjects_.end()) return 0;
  // A creature taken away without dying no longer counts.
  return static_cast<int>(std::count_if(it->second.begin(), it->second.end(),
                                        [](const engine::Ref<ISpawnable>& s) { return s.Get() != nullptr; }));
}

void AISpawnSystem::SetEvents() {
  if (!subscribed_) {
    TimeSystem::OnFinishSkipping.Add(this, &AISpawnSystem::TimeSystemOnFinishSkipping);
    subscribed_ = true;
  }
  // Stands outside the guard, so each SetEvents queues a pass even when already subscribed. The
  // call goes by name and must match the string in DeclareCalls.
  CallLater("TimeSystemOnFinishSkipping", DelayBeforeSpawn);
}

void AISpawnSystem::ClearEvents() {
  // The map is the way back to the creatures, so their handlers come off before it is cleared.
  // Afterwards AliveCount gives 0 for every ID.
  for (auto& [id, list] : aliveObjects_) {
    for (const engine::Ref<ISpawnable>& ref : list) {
      if (auto* destroyable = dynamic_cast<IDestroyableGameObject*>(ref.Get())) {
        destroyable->OnObjectDestroyEvent().Remove(this, &AISpawnSystem::AIControllerObjectDestroy);
      }
    }
  }
  aliveObjects_.clear();
  if (subscribed_) TimeSystem::OnFinishSkipping.Remove(this, &AISpawnSystem::TimeSystemOnFinishSkipping);
  subscribed_ = false;
}

void AISpawnSystem::TimeSystemOnFinishSkipping() {
  const int now = HoursSinceStart();
  for (const engine::Ref<SpawnRule>& ref : spawnRules_) {
    SpawnRule* rule = ref.Get();
    if (rule == nullptr) continue;
    const int alive = AliveCount(rule->ID);
    // With initialCount 5, 2 alive and 3 dead of which 1 is due, n is 5 - 2 + 1 - 3 = 1: the due
    // one returns and the other two keep waiting.
    const std::vector<ISpawnInfo*> ready = rule->GetInfoToRespawn(now);
    const int readyCount = static_cast<int>(ready.size());
    // Every due entry is also among the deaths, so this is the population
    // less the living and less the deaths not yet due.
    const int n = rule->initialCount - alive + readyCount - rule->GetDeadAmount();
    // With initialCount 5, 4 alive and 3 dead of which 2 are due, n is 0: this warning is given
    // and nothing is made.
    if (n < readyCount) {
      engine::Log::Warning("We can't respawn all objects ready for it. There are too much alive objects on scene");
    }
    if (n > 0) {
      int made = 0;
      // `made` counts tries, not successes: an entry for which Spawn gives null still uses up its
      // place. With n = 3 and one due entry, this loop takes one turn and the next takes two.
      for (size_t i = 0; i < ready.size() && made < n; ++i, ++made) Spawn(ready[i], rule->ID);
      for (; made < n; ++made) Spawn(&rule->SpawnInfo, rule->ID);
    } else if (n < 0) {
      engine::Log::Warning("There are to many objects!!");
    }
  }
}

ISpawnable* AISpawnSystem::Spawn(ISpawnInfo* info, const SpawnableID& id) {
  const engine::Ref<engine::Template> prefab = info != nullptr ? info->GetPrefab() : nullptr;
  if (prefab.Get() == nullptr) {
    engine::Log::Error("A spawn rule (ID " + std::to_string(id.ID) + ") names no template to spawn");
    return nullptr;
  }
  engine::SceneObject* object = engine::Instantiate(prefab, parentObject_.Get());
  if (object == nullptr) return nullptr;
  ISpawnable* spawnable = object->GetComponentInChildren<ISpawnable>(true);
  if (spawnable == nullptr) {
    engine::Log::Error("The spawned template '" + prefab.Get()->Name() +
                       "' has no spawnable creature on it; it is taken away");
    engine::Destroy(object);
    return nullptr;
  }
  // Must come before HandleSpawnedObject, which files the creature under GetID().
  spawnable->SetID(id);
  HandleSpawnedObject(spawnable);
  return spawnable;
}

void AISpawnSystem::HandleSpawnedObject(ISpawnable* spawnable) {
  if (spawnable == nullptr) return;
  if (auto* destroyable = dynamic_cast<IDestroyableGameObject*>(spawnable)) {
    destroyable->OnObjectDestroyEvent().Add(this, &AISpawnSystem::AIControllerObjectDestroy);
  }
  // Entered before InitOnSpawn and OnSpawn, so a listener that asks AliveCount finds the new
  // creature counted.
  aliveObjects_[spawnable->GetID()].emplace_back(spawnable);
  spawnable->InitOnSpawn();
  OnSpawn.Invoke(spawnable);
}

// Looks for the ISpawnable on the passed object itself, not below it; without one the death is not
// booked.
void AISpawnSystem::AIControllerObjectDestroy(engine::SceneObject* object) {
  ISpawnable* spawnable = object != nullptr ? object->GetComponent<ISpawnable>() : nullptr;
  if (spawnable == nullptr) return;
  if (auto* destroyable = dynamic_cast<IDestroyableGameObject*>(spawnable)) {
    destroyable->OnObjectDestroyEvent().Remove(this, &AISpawnSystem::AIControllerObjectDestroy);
  }
  if (auto it = aliveObjects_.find(spawnable->GetID()); it != aliveObjects_.end()) {
    // References that have become empty go out along with the dead creature.
    std::erase_if(it->second, [spawnable](const engine::Ref<ISpawnable>& s) {
      return s.Get() == nullptr || s.Get() == spawnable;
    });
  }
  for (const engine::Ref<SpawnRule>& ref : spawnRules_) {
    SpawnRule* rule = ref.Get();
    if (rule == nullptr || !(rule->ID == spawnable->GetID())) continue;
    rule->AddDeadActors(spawnable, HoursSinceStart());
    OnDespawn.Invoke(spawnable);
    // One death is booked once, even when several rules share the ID. With no matching rule
    // OnDespawn stays silent.
    break;
  }
}

}  // namespace AI
