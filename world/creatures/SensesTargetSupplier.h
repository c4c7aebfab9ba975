#pragma once

#include <vector>

#include "core/IEventable.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "world/combat/CombatEnums.h"
#include "world/creatures/IVisionTargetSupplier.h"

class CombatActor;
class ICombatActor;

namespace AI {

// One list of candidates for a creature's senses: the registered combat
// actors whose threat compares with the creature's own by
// `_threatComparator` (More: those to flee from; Less: those to hunt),
// without the creature itself when `_exceptThisActor` is set. Rebuilt from
// the scene's CombatActorRegistry on each of its changes (from SetEvents to
// ClearEvents), ordered by the actors' identity; empty before the first
// rebuild. `_reverseTargets` only reverses what the ordering then sorts, so
// it changes nothing.
class SensesTargetSupplier : public engine::Component, public IVisionTargetSupplier, public IEventable {
 public:
  const std::vector<engine::Ref<engine::SceneObject>>& GetTargets() const override { return targetGameObjects_; }
  const std::vector<engine::Ref<ICombatActor>>& Targets() const { return targets_; }

  // Rebuilds the list from the registry.
  void OnCombatListChange();

  void SetEvents() override;
  void ClearEvents() override;

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<CombatActor> parentActor_;
  Comparator threatComparator_ = Comparator::Less;
  bool exceptThisActor_ = true;
  bool reverseTargets_ = false;
  std::vector<engine::Ref<ICombatActor>> targets_;
  std::vector<engine::Ref<engine::SceneObject>> targetGameObjects_;
  bool subscribed_ = false;
};

}  // namespace AI
