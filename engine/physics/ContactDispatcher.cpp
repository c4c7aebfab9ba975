/*
 * Hands a contact event to the components on one side of it. Trigger and CollisionEvent wrap the
 * phase's callback in a lambda, and Deliver runs it over the list that Recipients gathered
 * beforehand.
 */
#include "engine/physics/ContactDispatcher.h"

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Holds Refs instead of raw pointers, because a handler may destroy a component that comes later
// in the list. The collider's own object comes first, then the body's.
std::vector<Ref<Component>> Recipients(Collider& self) {
  std::vector<Ref<Component>> out;
  auto gather = [&](SceneObject& o) {
    if (!o.IsAlive() || !o.ActiveInHierarchy()) return;
    for (const auto& c : o.Components()) {
      if (c->Kind() == ComponentKind::Behaviour && c->IsAlive() && c->IsAwake()) {
        out.emplace_back(c.get());
      }
    }
  };
  SceneObject& own = self.sceneObject();
  gather(own);
  // The body may sit on the collider's own object; gathering that object again would call its
  // components twice.
  if (Rigidbody* body = self.AttachedRigidbody(); body && &body->sceneObject() != &own) {
    gather(body->sceneObject());
  }
  return out;
}

template <class F>
void Deliver(Collider& self, F&& call) {
  for (Ref<Component>& ref : Recipients(self)) {
    Component* c = ref.Get();
    // An earlier handler in this loop may have destroyed this component or deactivated its object.
    if (c == nullptr || !c->sceneObject().ActiveInHierarchy()) continue;
    call(*c);
  }
}

}  // namespace

void ContactDispatcher::Trigger(Collider& self, Collider& other, ContactPhase phase) {
  Deliver(self, [&](Component& c) {
    switch (phase) {
      case ContactPhase::Enter:
        c.OnTriggerEnter(other);
        break;
      case ContactPhase::Stay:
        c.OnTriggerStay(other);
        break;
      case ContactPhase::Exit:
        c.OnTriggerExit(other);
        break;
    }
  });
}

void ContactDispatcher::CollisionEvent(Collider& self, const Collision& collision,
                                       ContactPhase phase) {
  Deliver(self, [&](Component& c) {
    switch (phase) {
      case ContactPhase::Enter:
        c.OnCollisionEnter(collision);
        break;
      case ContactPhase::Stay:
        c.OnCollisionStay(collision);
        break;
      case ContactPhase::Exit:
        c.OnCollisionExit(collision);
        break;
    }
  });
}

}  // namespace engine
