/*
 * Maintains two parallel lists, combat actors and their scene objects, that a creature's senses
 * can look through. SetEvents subscribes to the registry and fills the lists at once; after that
 * each registry change rebuilds them from scratch. A rebuild filters by threat, optionally drops
 * the creature itself, then sorts and removes duplicates. ClearEvents stops the updates but leaves
 * the last lists in place.
 */
#include "world/creatures/SensesTargetSupplier.h"

#include <algorithm>

#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "world/combat/CombatActor.h"
#include "world/combat/CombatActorRegistry.h"

namespace AI {

void SensesTargetSupplier::Fields(engine::FieldVisitor& v) {
  v.Field("_parentActor", parentActor_);
  v.Field("_threatComparator", threatComparator_);
  v.Field("_exceptThisActor", exceptThisActor_);
  v.Field("_reverseTargets", reverseTargets_);
}

void SensesTargetSupplier::SetEvents() {
  if (CombatActorRegistry* registry = CombatActorRegistry::Instance(); registry != nullptr && !subscribed_) {
    registry->OnChange.Add(this, &SensesTargetSupplier::OnCombatListChange);
    subscribed_ = true;
  }
  // Picks up the actors registered before the subscription.
  OnCombatListChange();
}

void SensesTargetSupplier::ClearEvents() {
  if (CombatActorRegistry* registry = CombatActorRegistry::Instance(); registry != nullptr && subscribed_) {
    registry->OnChange.Remove(this, &SensesTargetSupplier::OnCombatListChange);
  }
  subscribed_ = false;
}

void SensesTargetSupplier::OnCombatListChange() {
  // Cleared before the checks below, so a missing registry or parent leaves empty lists, not stale
  // ones.
  targets_.clear();
  targetGameObjects_.clear();
  const CombatActorRegistry* registry = CombatActorRegistry::Instance();
  const CombatActor* parent = parentActor_.Get();
  if (registry == nullptr || parent == nullptr) return;
  std::vector<ICombatActor*> actors =
      registry->GetActorsWithThreat(parent->GetCombatActorData().Threat, threatComparator_);
  if (exceptThisActor_) {
    const ICombatActor* self = parent;
    std::erase(actors, self);
  }
  if (reverseTargets_) std::reverse(actors.begin(), actors.end());
  std::sort(actors.begin(), actors.end(),
            [](const ICombatActor* a, const ICombatActor* b) { return a->CompareTo(*b) < 0; });
  // std::unique drops only neighbours, so it relies on the sort above using the same CompareTo.
  actors.erase(std::unique(actors.begin(), actors.end(),
                           [](const ICombatActor* a, const ICombatActor* b) { return a->CompareTo(*b) == 0; }),
               actors.end());
  // Both lists grow together, so entry i of each belongs to the same actor.
  for (ICombatActor* actor : actors) {
    targets_.emplace_back(actor);
    targetGameObjects_.emplace_back(actor->GetGameObject());
  }
}

}  // namespace AI
