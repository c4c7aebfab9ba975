/*
 * Subscribes to the hit events of a hierarchy and keeps the latest attacker until a timed routine
 * clears it. The hittables are collected once per SetEvents, so ones added later are not heard.
 */
#include "world/creatures/DamageSenseTargetSupplier.h"

#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "world/combat/IHittable.h"

namespace AI {

void DamageSenseTargetSupplier::Fields(engine::FieldVisitor& v) {
  v.Field("_timeToResetTarget", timeToResetTarget_);
  v.Field("_hittableParent", hittableParent_);
}

void DamageSenseTargetSupplier::SetEvents() {
  // Dropping the old subscriptions first keeps a repeated call from hearing each hit twice.
  ClearEvents();
  engine::SceneObject* parent = hittableParent_.Get();
  if (parent == nullptr) parent = &sceneObject();
  for (IHittable* hittable : parent->GetComponentsInChildren<IHittable>()) {
    hittable->OnHitEvent().Add(this, &DamageSenseTargetSupplier::OnHit);
    hittable_.emplace_back(hittable);
  }
}

void DamageSenseTargetSupplier::ClearEvents() {
  for (const engine::Ref<IHittable>& ref : hittable_) {
    if (IHittable* hittable = ref.Get()) hittable->OnHitEvent().Remove(this, &DamageSenseTargetSupplier::OnHit);
  }
  hittable_.clear();
}

void DamageSenseTargetSupplier::OnHit(const HitData& hit) {
  // An older wait would otherwise clear the newer attacker: with 5 s, hits at 0 and 3 s are
  // forgotten at 8, not 5.
  StopAllRoutines();
  attackerTarget_ = hit.Attacker;
  if (sceneObject().ActiveInHierarchy()) StartRoutine(ForgetAttacker());
}

engine::Routine DamageSenseTargetSupplier::ForgetAttacker() {
  co_await engine::Wait(timeToResetTarget_);
  attackerTarget_ = nullptr;
}

}  // namespace AI
