/*
 * Drops loot under physics for a short time, then freezes it: Init switches the body and collider
 * on and schedules DisablePhysicState, which reverses each of those settings.
 */
#include "world/persistence/PhysicalCollectable.h"

#include "engine/data/FieldCodec.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

void PhysicalCollectable::Fields(engine::FieldVisitor& v) {
  v.Field("_rb", rb_);
  v.Field("_collider", collider_);
}

void PhysicalCollectable::Init() {
  if (engine::Rigidbody* body = rb_.Get()) {
    body->SetKinematic(false);
    body->SetUseGravity(true);
  }
  if (engine::Collider* collider = collider_.Get()) collider->SetEnabled(true);
  // The text must match the name registered in DeclareCalls.
  CallLater("DisablePhysicState", kSettleSeconds);
}

void PhysicalCollectable::DisablePhysicState() {
  if (engine::Rigidbody* body = rb_.Get()) {
    body->SetKinematic(true);
    body->SetUseGravity(false);
  }
  if (engine::Collider* collider = collider_.Get()) collider->SetEnabled(false);
}
