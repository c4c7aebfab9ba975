/*
 * Ties a collider to the physics world: enabling registers it, disabling or destroying it takes it
 * out, and shape or material changes in between are passed on through NotifyShapeChanged. The
 * shared fields are copied and bound to data here for the derived shapes.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/data/FieldCodec.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {

// Defined here because the header only forward-declares the Bullet type, and delete needs the
// complete type to run its destructor.
void Collider::ShapeDeleter::operator()(btCollisionShape* shape) const {
  delete shape;
}

Collider::Collider() : Component(ComponentKind::Passive) {}

Collider::~Collider() {
  if (world_ != nullptr) world_->RemoveCollider(*this);
}

void Collider::SetTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  NotifyShapeChanged();
}

void Collider::SetFriction(float friction) {
  friction_ = friction < 0.0f ? 0.0f : friction;
  NotifyShapeChanged();
}

void Collider::SetBounciness(float bounciness) {
  bounciness_ = math::Clamp01(bounciness);
  NotifyShapeChanged();
}

// Starts at the collider's own object and climbs to the root. A disabled body does not end the
// search, so an enabled one further up can be returned.
Rigidbody* Collider::AttachedRigidbody() const {
  for (const SceneObject* o = &sceneObject(); o != nullptr; o = o->Parent()) {
    for (Rigidbody* body : o->GetComponents<Rigidbody>()) {
      if (body->IsActiveAndEnabled()) return body;
    }
  }
  return nullptr;
}

void Collider::OnEnable() {
  if (!Engine::HasCurrent()) return;
  if (auto* world = Engine::Current().GetModule<PhysicsWorld>()) world->AddCollider(*this);
}

void Collider::OnDisable() {
  if (world_ != nullptr) world_->RemoveCollider(*this);
}

void Collider::CopyColliderFields(Collider& target) const {
  // The material fields are assigned directly so that unset ones stay unset, since the setters
  // would store a number.
  target.SetTrigger(isTrigger_);
  target.friction_ = friction_;
  target.bounciness_ = bounciness_;
  target.navigationArea_ = navigationArea_;
  target.NotifyShapeChanged();
}

void Collider::NotifyShapeChanged() {
  if (world_ != nullptr) world_->ColliderChanged(*this);
}

void Collider::Fields(FieldVisitor& v) {
  v.Field("isTrigger", isTrigger_);
  v.Field("friction", friction_);
  v.Field("bounciness", bounciness_);
  v.Field("navigationArea", navigationArea_);
}

}  // namespace engine
