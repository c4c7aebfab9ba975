#pragma once

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider;
struct Collision;

// Delivers contact callbacks to the behaviours of one side of a contact: the
// components of the collider's own object and, when the collider moves with a
// rigid body on another object, of the body's object. Like the usual engine,
// a behaviour that is merely disabled still hears of contacts (so it can
// enable itself in response); components being destroyed and components on
// inactive objects do not.
// Handlers may destroy or disable anything: the recipients are gathered
// first and each is checked again right before its call.
class ContactDispatcher {
 public:
  static void Trigger(Collider& self, Collider& other, ContactPhase phase);
  static void CollisionEvent(Collider& self, const Collision& collision, ContactPhase phase);
};

}  // namespace engine
