/*
 * Stops the elevator when the player's body is in the box under the platform while that box is
 * armed. The enabled state of the collider is itself the armed flag, so no second one can disagree
 * with it. The player is noticed in two ways, by a look at the box on arming and by the trigger
 * event afterwards, and both end in OnPlayerInDangerZone.
 */
#include "player/elevator/ElevatorDangerZoneCheck.h"

#include "engine/data/FieldCodec.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "player/PlayerManager.h"
#include "player/elevator/BoxOverlap.h"
#include "player/elevator/Elevator.h"

namespace {
// A solid collider of the player's body (his sensors' trigger volumes do not count).
bool IsPlayer(const engine::Collider& collider) {
  // The search goes up the parents, so a collider on a child object of the player counts too.
  return !collider.IsTrigger() && collider.sceneObject().GetComponentInParent<PlayerManager>() != nullptr;
}
}  // namespace

void ElevatorDangerZoneCheck::Fields(engine::FieldVisitor& v) {
  v.Field("_elevator", elevator_);
  v.Field("_collider", collider_);
  v.Field("_limitToEnable", limitToEnable_);
}

void ElevatorDangerZoneCheck::OnFieldsSet(engine::FieldContext& ctx) {
  if (limitToEnable_ < 0.0f || limitToEnable_ > 1.0f) {
    ctx.ErrorAt("_limitToEnable", "is a share of the travel, from 0 to 1");
  }
}

bool ElevatorDangerZoneCheck::IsArmed() const {
  const engine::BoxCollider* collider = collider_.Get();
  return collider != nullptr && collider->Enabled();
}

void ElevatorDangerZoneCheck::SetArmed(bool armed) {
  engine::BoxCollider* collider = collider_.Get();
  if (collider == nullptr) return;
  collider->SetEnabled(armed);
  // The elevator may be called back before SetArmed returns, so its caller must expect the ride to
  // be stopped already.
  if (!armed || !PlayerInside()) return;
  if (Elevator* elevator = elevator_.Get()) elevator->OnPlayerInDangerZone();
}

bool ElevatorDangerZoneCheck::PlayerInside() const {
  const engine::BoxCollider* collider = collider_.Get();
  if (collider == nullptr) return false;
  for (const engine::Collider* other : SolidCollidersInside(*collider)) {
    if (IsPlayer(*other)) return true;
  }
  return false;
}

void ElevatorDangerZoneCheck::OnTriggerEnter(engine::Collider& other) {
  if (!IsArmed() || !IsPlayer(other)) return;
  if (Elevator* elevator = elevator_.Get()) elevator->OnPlayerInDangerZone();
}
