/*
 * Runs a timed decision that fills two targets, a danger and a victim, from vision and from the
 * last attacker. Update counts time and calls Decide, which refreshes the danger first and looks
 * at victims only when there is none. Refresh pairs each target with the transform it was detected
 * on, so a repeated detection leaves the target alone.
 */
#include "world/creatures/CombatVision.h"

#include "engine/data/FieldCodec.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "world/combat/CombatActor.h"
#include "world/creatures/AIVision.h"
#include "world/creatures/DamageSenseTargetSupplier.h"
#include "world/creatures/SensesTargetSupplier.h"

namespace AI {

namespace {
ICombatActor* ActorOf(engine::SceneObject* object) {
  return object != nullptr ? object->GetComponent<ICombatActor>() : nullptr;
}
}  // namespace

void CombatVision::Fields(engine::FieldVisitor& v) {
  v.Field("combatActor", combatActor_);
  v.Field("_dangerousTargetSupplier", dangerousTargetSupplier_);
  v.Field("_victimTargetSupplier", victimTargetSupplier_);
  v.Field("_damageSenseTargetSupplier", damageSenseTargetSupplier_);
  v.Field("_aiVision", aiVision_);
  v.Field("_updateTime", updateTime_);
}

void CombatVision::Pause() {
  paused_ = true;
  isActive_ = false;
}

void CombatVision::Resume() {
  // Without an earlier Pause this changes nothing.
  if (!paused_) return;
  paused_ = false;
  isActive_ = true;
}

void CombatVision::Update() {
  if (!isActive_) return;
  if (const CombatActor* own = combatActor_.Get(); own != nullptr && own->IsDead()) return;
  // The frame that fills the count does not decide; the next one does. At 0.25 s with 0.1 s frames
  // the count runs 0.1, 0.2, 0.3 and the fourth frame decides, dropping the excess.
  if (timeSinceLastValidUpdate_ < updateTime_) {
    timeSinceLastValidUpdate_ += engine::Time::DeltaTime();
    return;
  }
  timeSinceLastValidUpdate_ = 0.0f;
  Decide();
}

void CombatVision::Refresh(SensesTargetSupplier* supplier, engine::Ref<engine::Transform>& remembered,
                           engine::Ref<ICombatActor>& target) {
  engine::Transform* detected = nullptr;
  AIVision* vision = aiVision_.Get();
  if (vision == nullptr || supplier == nullptr || !vision->DetectTarget(*supplier, detected)) {
    remembered = nullptr;
    target = nullptr;
    return;
  }
  // The transform is compared, not the target, because Decide may have put an attacker in the
  // target's place.
  if (remembered == detected) return;
  remembered = detected;
  target = ActorOf(&detected->sceneObject());
}

void CombatVision::Decide() {
  const CombatActor* own = combatActor_.Get();
  const float ownThreat = own != nullptr ? own->GetCombatActorData().Threat : 0.0f;
  const DamageSenseTargetSupplier* sense = damageSenseTargetSupplier_.Get();
  ICombatActor* attacker = sense != nullptr ? ActorOf(sense->AttackerTarget()) : nullptr;
  // A creature that hurt itself must not become its own target.
  if (attacker == own) attacker = nullptr;

  Refresh(dangerousTargetSupplier_.Get(), dangerousTargetTransform_, dangerousTarget_);
  if (attacker != nullptr) {
    const float threat = attacker->GetCombatActorData().Threat;
    const ICombatActor* danger = dangerousTarget_.Get();
    // With own threat 5 and no danger, an attacker of 7 becomes the danger; against a danger of 8
    // it is ignored.
    if (danger == nullptr ? threat > ownThreat : threat >= danger->GetCombatActorData().Threat) {
      dangerousTarget_ = attacker;
    }
  }
  if (dangerousTarget_.Get() != nullptr) return;

  Refresh(victimTargetSupplier_.Get(), victimTargetTransform_, victimTarget_);
  if (attacker != nullptr) {
    const float threat = attacker->GetCombatActorData().Threat;
    const ICombatActor* victim = victimTarget_.Get();
    // An attacker whose threat equals the creature's own fails both strict tests, so with nothing
    // detected it becomes neither danger nor victim.
    if (victim == nullptr ? threat < ownThreat : threat <= victim->GetCombatActorData().Threat) {
      victimTarget_ = attacker;
    }
  }
}

}  // namespace AI
