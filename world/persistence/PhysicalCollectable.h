#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

// Loot thrown out into the world (a dead animal's): it falls with physics
// for kSettleSeconds, then its body stops (kinematic, no gravity) and its
// collider goes off, so it lies where it came to rest.
class PhysicalCollectable : public engine::Component {
 public:
  static constexpr float kSettleSeconds = 3.0f;

  // The loot was thrown out: it falls and settles.
  void Init();
  // Called by name kSettleSeconds after Init.
  void DisablePhysicState();

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("DisablePhysicState", &PhysicalCollectable::DisablePhysicState);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<engine::Rigidbody> rb_;
  engine::Ref<engine::Collider> collider_;
};
