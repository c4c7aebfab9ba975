#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class BoxCollider;
class Collider;
class FieldVisitor;
}  // namespace engine
class ItemsContainer;

// The trigger box over the elevator's platform (a child of it). When a ride
// starts it is switched on for one second: every container it touches
// (a collider carrying an ItemsContainer) takes to physics, so it rides
// along instead of hanging where it stood. A container resting there is
// found by a look at the box when it is switched on (a trigger tells only of
// bodies that come in); each container is switched once per ride start.
class ElevatorRigidbodiesCheck : public engine::Component {
 public:
  // Seconds the trigger stays on after a ride starts.
  static constexpr float ActiveTime = 1.0f;

  bool IsActive() const;
  // A ride starts: on for ActiveTime, the containers on the platform switched.
  void Activate();

  void OnTriggerEnter(engine::Collider& other) override;

  void Fields(engine::FieldVisitor& v);

 private:
  void SwitchToPhysic(engine::Collider& collider);

  engine::Ref<engine::BoxCollider> collider_;
  std::vector<engine::Ref<ItemsContainer>> switched_;
  engine::RoutineHandle switchOff_;
};
