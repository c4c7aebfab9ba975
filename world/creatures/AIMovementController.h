#pragma once

#include "core/IEventable.h"
#include "core/IPausable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "world/combat/CombatEnums.h"
#include "world/creatures/IMovementController.h"
#include "world/creatures/MovementSettings.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine
namespace AI {
class Route;
}
class AIRouteController;
class AnimalController;

// Moves a creature on the navigation mesh by its movement goal (from its
// AnimalController) through its NavMeshAgent, and sets its locomotion state
// (speed and animation):
//  - Patrol walks the route's waypoints round and round; a creature without
//    a route stands (Idle) where it is;
//  - Follow runs to the target (to a point twice the target's barrier
//    radius away from it, 45 to 89 degrees round from the creature's side,
//    when it has an IMovementBarrier), planning again on arrival and when it
//    comes within the barrier; a target it cannot reach on the mesh makes it
//    jump to the mesh point nearest its aim;
//  - Hide runs `RunAwayDistance` away from the target (or to a side, or
//    back, when the mesh ends that way), again on arrival;
//  - Attack stands and turns toward the target; Idle stands; Scout keeps
//    what it does.
// The first goal comes 0.5 s after SetEvents, later ones on every change.
// Pause resets the path (Resume does not restore it); death stops it for
// good, frees its route and switches the agent off.
//
// Errors: a programmer's mistake: a locomotion state outside Idle..Attack
// throws std::out_of_range naming "state".
class AIMovementController : public engine::Component, public IPausable, public IEventable, public IMovementController {
 public:
  static constexpr float FirstGoalDelay = 0.5f;
  // Turning toward an attacked target: this share of the way per second.
  static constexpr float AttackTurnRate = 5.0f;

  engine::Event<MovementState> StateChanged;
  // A creature died: its route is free.
  static inline engine::Event<AI::Route*> OnClearRoute;

  MovementState GetMovementState() const { return movementState_; }
  AITarget Goal() const { return goal_; }
  bool IsActive() const { return isActive_; }
  const ::MovementSettings& Settings() const { return movementSettings_; }
  engine::NavMeshAgent* Agent() const { return navMeshAgent_.Get(); }

  // Warps the agent there (when active and on the mesh); without a usable
  // agent, moves the creature there (unless it is dead).
  void SetPosition(const engine::Vec3& position) override;
  engine::Transform* GetCombatTarget() const;

  void OnTargetChanged(AITarget goal);
  void SetState(MovementState state);

  void Pause() override;
  void Resume() override;
  void SetEvents() override;
  void ClearEvents() override;

  void DelayedOnTargetChanged();
  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("DelayedOnTargetChanged", &AIMovementController::DelayedOnTargetChanged);
  }

  void Awake() override;
  void Update() override;
  void Fields(engine::FieldVisitor& v);

 private:
  bool AgentUsable() const;
  bool Arrived() const;
  float TargetBarrierRadius(const engine::Transform& target) const;
  void Patrol();
  void FollowTarget();
  void SetRetreatPoint();
  void AnimalControllerOnOnDeath();

  engine::Ref<engine::NavMeshAgent> navMeshAgent_;
  engine::Ref<AIRouteController> routeController_;
  engine::Ref<AnimalController> animalController_;
  MovementState movementState_ = MovementState::Idle;
  AITarget goal_ = AITarget::Idle;
  bool isActive_ = true;
  bool dead_ = false;
  bool subscribed_ = false;
  ::MovementSettings movementSettings_;
};
