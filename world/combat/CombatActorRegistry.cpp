/*
 * Keeps the same membership twice: groups ordered by threat for the queries, and a record per
 * actor of the threat it registered under, by which its group is found again. Registering and
 * unregistering bring both up to date before OnChange is raised, so a listener that queries at
 * once sees the new state. Queries skip references whose objects are gone, but do not erase them.
 */
#include "world/combat/CombatActorRegistry.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace {

std::string ThreatText(float threat) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", threat);
  return text;
}

std::string ActorText(const ICombatActor& actor) {
  const engine::SceneObject* object = actor.GetGameObject();
  return object != nullptr ? object->Name() + " (CombatActor)" : "null";
}

// The group's threat k stands on the left: with a reference of 2, Less keeps a group at 1 and
// drops those at 2 and 3.
bool Keeps(float k, float threat, Comparator comparator) {
  switch (comparator) {
    case Comparator::Less: return k < threat;
    case Comparator::LessOrEqual: return k <= threat;
    case Comparator::Equal: return k == threat;
    case Comparator::MoreOrEqual: return k >= threat;
    case Comparator::More: return k > threat;
    case Comparator::NotEqual: return k != threat;
  }
  throw std::out_of_range("comparator");
}

}  // namespace

void CombatActorRegistry::Register(ICombatActor* actor) {
  if (actor == nullptr) return;
  const uint64_t key = ICombatActor::IdentityOf(*actor);
  const float threat = actor->GetCombatActorData().Threat;
  // One membership per actor: registering under a new threat moves it.
  if (auto it = registeredThreat_.find(key); it != registeredThreat_.end() && it->second != threat) {
    combatActorsByThreat_[it->second].erase(key);
  }
  // Assigning by key replaces an earlier reference, so registering again leaves one entry, though
  // OnChange is still raised.
  combatActorsByThreat_[threat][key] = engine::Ref<ICombatActor>(actor);
  registeredThreat_[key] = threat;
  OnChange.Invoke();
}

void CombatActorRegistry::Unregister(ICombatActor* actor) {
  if (actor == nullptr) return;
  const uint64_t key = ICombatActor::IdentityOf(*actor);
  // The group it joined, not the one its data may name by now.
  const auto known = registeredThreat_.find(key);
  // An actor without a record falls back to its present threat, which then only decides which of
  // the two errors below is logged.
  const float threat = known != registeredThreat_.end() ? known->second : actor->GetCombatActorData().Threat;
  const auto group = combatActorsByThreat_.find(threat);
  if (group == combatActorsByThreat_.end()) {
    engine::Log::Error("Can't unregister actor which is not registered. Threat " + ThreatText(threat));
    return;
  }
  if (group->second.erase(key) == 0) {
    engine::Log::Error("Can't unregister actor which is not registered. Actor " + ActorText(*actor));
    return;
  }
  registeredThreat_.erase(key);
  OnChange.Invoke();
}

std::vector<ICombatActor*> CombatActorRegistry::GetActorsWithThreat(float threat, Comparator comparator) const {
  // Tested before the loop, because Keeps would never be called, and so could not throw, while
  // there are no groups.
  if (static_cast<int32_t>(comparator) < 0 || static_cast<int32_t>(comparator) > 5) {
    throw std::out_of_range("comparator");
  }
  std::vector<ICombatActor*> result;
  for (const auto& [k, group] : combatActorsByThreat_) {
    if (!Keeps(k, threat, comparator)) continue;
    for (const auto& [key, ref] : group) {
      if (ICombatActor* actor = ref.Get()) result.push_back(actor);
    }
  }
  return result;
}

bool CombatActorRegistry::IsRegistered(const ICombatActor& actor) const {
  return registeredThreat_.count(ICombatActor::IdentityOf(actor)) != 0;
}

int CombatActorRegistry::Count() const {
  int n = 0;
  for (const auto& [k, group] : combatActorsByThreat_) {
    for (const auto& [key, ref] : group) n += ref.Get() != nullptr;
  }
  return n;
}
