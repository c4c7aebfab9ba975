#pragma once

#include <vector>

#include "core/IEventable.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "world/combat/HitData.h"

class IHittable;

namespace AI {

// Who last hit a creature (or the player), remembered for
// `_timeToResetTarget` seconds after the last hit; a new hit within the wait
// restarts it. From SetEvents to ClearEvents it hears every active IHittable
// of the hierarchy under `_hittableParent` (the parent included; its own
// object when none is named).
class DamageSenseTargetSupplier : public engine::Component, public IEventable {
 public:
  // The attacker of the last hit (null for none, or once it is gone).
  engine::SceneObject* AttackerTarget() const { return attackerTarget_.Get(); }
  bool IsAttacked() const { return attackerTarget_.Get() != nullptr; }
  float TimeToResetTarget() const { return timeToResetTarget_; }

  void OnHit(const HitData& hit);

  void SetEvents() override;
  void ClearEvents() override;

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Routine ForgetAttacker();

  float timeToResetTarget_ = 5.0f;
  engine::Ref<engine::SceneObject> hittableParent_;
  engine::Ref<engine::SceneObject> attackerTarget_;
  std::vector<engine::Ref<IHittable>> hittable_;
};

}  // namespace AI
