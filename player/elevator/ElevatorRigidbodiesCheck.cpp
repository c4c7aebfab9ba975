/*
 * Switches containers on the platform to physics during a short window at the start of a ride.
 * Activate handles those already in the box and OnTriggerEnter those arriving later; both go
 * through SwitchToPhysic, which uses one list to skip repeats.
 */
#include "player/elevator/ElevatorRigidbodiesCheck.h"

#include <algorithm>

#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "inventory/containers/ItemsContainer.h"
#include "player/elevator/BoxOverlap.h"

void ElevatorRigidbodiesCheck::Fields(engine::FieldVisitor& v) { v.Field("_collider", collider_); }

bool ElevatorRigidbodiesCheck::IsActive() const {
  const engine::BoxCollider* collider = collider_.Get();
  return collider != nullptr && collider->Enabled();
}

void ElevatorRigidbodiesCheck::Activate() {
  engine::BoxCollider* collider = collider_.Get();
  if (collider == nullptr) return;
  switched_.clear();
  collider->SetEnabled(true);
  for (engine::Collider* other : SolidCollidersInside(*collider)) SwitchToPhysic(*other);
  // The timer of an earlier start must go, or it would cut this window short: with starts at 0 and
  // 0.6 s the box stays on until 1.6 s, not 1.0 s.
  StopRoutine(switchOff_);
  if (sceneObject().ActiveInHierarchy()) {
    switchOff_ = StartRoutine(ZeltLibrary::ActivateCollider(collider_, ActiveTime, false));
  } else {
    collider->SetEnabled(false);
  }
}

void ElevatorRigidbodiesCheck::OnTriggerEnter(engine::Collider& other) {
  if (IsActive()) SwitchToPhysic(other);
}

void ElevatorRigidbodiesCheck::SwitchToPhysic(engine::Collider& collider) {
  ItemsContainer* container = collider.sceneObject().GetComponent<ItemsContainer>();
  if (container == nullptr) return;
  if (std::find(switched_.begin(), switched_.end(), container) != switched_.end()) return;
  switched_.emplace_back(container);
  container->EnablePhysic();
}
