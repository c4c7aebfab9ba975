/*
 * Looks up the collider behind a contact or ray hit on each call, giving null when it is gone, so
 * callers must check the result before using it.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace engine {

SceneObject* Collision::OtherObject() const {
  Collider* other = collider.Get();
  return other ? &other->sceneObject() : nullptr;
}

Rigidbody* RaycastHit::AttachedRigidbody() const {
  Collider* c = collider.Get();
  return c ? c->AttachedRigidbody() : nullptr;
}

Transform* RaycastHit::HitTransform() const {
  Collider* c = collider.Get();
  return c ? &c->transform() : nullptr;
}

}  // namespace engine
