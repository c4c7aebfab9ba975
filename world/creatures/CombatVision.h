#pragma once

#include "core/IPausable.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "world/combat/ICombatTargetSupplier.h"

namespace engine {
class Transform;
}
class AIVision;
class CombatActor;
class ICombatActor;

namespace AI {

class DamageSenseTargetSupplier;
class SensesTargetSupplier;

// A creature's decision of whom to flee from (the dangerous target) and
// whom to hunt (the victim), made once every `_updateTime` seconds (rounded
// up to the next frame; the first frame only starts the count) from what
// its AIVision detects in its two candidate lists and from who last hit it:
//  - the first dangerous candidate detected; an attacker more threatening
//    than the creature (with no dangerous target) or at least as
//    threatening as the dangerous target replaces it;
//  - only without a dangerous target, the first victim detected; an
//    attacker less threatening than the creature (with no victim) or at most
//    as threatening as the victim replaces it. While a dangerous target
//    exists the victim keeps its old value.
// Detecting the same object again keeps the target as it was (so an
// attacker put there stays). Paused, it keeps its count and results; a dead
// creature's vision stops deciding.
class CombatVision : public engine::Component, public ICombatTargetSupplier, public IPausable {
 public:
  ICombatActor* GetDangerousTarget() const override { return dangerousTarget_.Get(); }
  ICombatActor* GetVictimTarget() const override { return victimTarget_.Get(); }
  float UpdateTime() const { return updateTime_; }

  // One decision now.
  void Decide();

  void Pause() override;
  void Resume() override;

  void Update() override;
  void Fields(engine::FieldVisitor& v);

 private:
  // Runs the sensor over one list: a new detection becomes the target; none
  // clears both.
  void Refresh(SensesTargetSupplier* supplier, engine::Ref<engine::Transform>& remembered,
               engine::Ref<ICombatActor>& target);

  engine::Ref<CombatActor> combatActor_;
  engine::Ref<SensesTargetSupplier> dangerousTargetSupplier_;
  engine::Ref<SensesTargetSupplier> victimTargetSupplier_;
  engine::Ref<DamageSenseTargetSupplier> damageSenseTargetSupplier_;
  engine::Ref<AIVision> aiVision_;
  float updateTime_ = 0.25f;
  engine::Ref<ICombatActor> dangerousTarget_;
  engine::Ref<ICombatActor> victimTarget_;
  engine::Ref<engine::Transform> dangerousTargetTransform_;
  engine::Ref<engine::Transform> victimTargetTransform_;
  float timeSinceLastValidUpdate_ = 0.0f;
  bool isActive_ = true;
  bool paused_ = false;
};

}  // namespace AI
