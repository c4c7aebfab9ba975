/*
 * Steers a creature by its current goal. The animal raises a goal, OnTargetChanged stores it,
 * gives the agent its first destination and sets the locomotion state, and Update then keeps that
 * goal going each frame by choosing new destinations or turning. SetState passes the state on
 * through StateChanged. Goals and positions come from the animal, the route controller and the
 * navigation mesh, and a missing one leads to standing still or doing nothing. isActive_ stops the
 * work in Update during a pause, while dead_ is never cleared here and also blocks new goals.
 */
#include "world/creatures/AIMovementController.h"

#include <cmath>
#include <stdexcept>

#include "engine/data/FieldCodec.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/util/Random.h"
#include "world/creatures/AIRouteController.h"
#include "world/creatures/AnimalController.h"
#include "world/creatures/IMovementBarrier.h"

namespace {
// A follower aims this many whole degrees round from its own side of a
// barrier (the upper end exclusive).
constexpr int kFollowTurnMin = 45;
constexpr int kFollowTurnMax = 90;
}  // namespace

void AIMovementController::Fields(engine::FieldVisitor& v) {
  v.Field("_navMeshAgent", navMeshAgent_);
  v.Field("_routeController", routeController_);
  v.Field("_animalController", animalController_);
}

void AIMovementController::Awake() {
  if (const AnimalController* animal = animalController_.Get()) {
    // The settings are copied once, so a later change to the config does not reach this creature.
    // Without a config the defaults of MovementSettings stay in force.
    if (const AnimalConfig* config = animal->Config()) movementSettings_ = config->MovementSettings;
  }
}

// Path and warp calls need an agent that is present, on the mesh and enabled. It is asked again
// before each use because death, for one, switches the agent off.
bool AIMovementController::AgentUsable() const {
  const engine::NavMeshAgent* agent = navMeshAgent_.Get();
  return agent != nullptr && agent->IsOnNavMesh() && agent->IsActiveAndEnabled();
}

bool AIMovementController::Arrived() const {
  const engine::NavMeshAgent* agent = navMeshAgent_.Get();
  if (agent == nullptr) return true;
  // While a path is still being worked out, the remaining distance says nothing about it yet, so
  // this has to be asked first. Without it a goal could count as reached right after it was set.
  if (agent->PathPending()) return false;
  // An agent off the mesh or stopped will not get any closer, so it counts as arrived and the
  // caller may plan again.
  return !agent->IsOnNavMesh() || agent->IsStopped() || agent->RemainingDistance() <= agent->StoppingDistance();
}

void AIMovementController::SetPosition(const engine::Vec3& position) {
  // While paused with a usable agent neither branch applies, and the creature stays where it is.
  if (isActive_ && AgentUsable()) {
    navMeshAgent_.Get()->Warp(position);
    return;
  }
  // With no mesh to stand on (none built, or the agent off it) the creature
  // is still put where it is sent, rather than left where it was made.
  if (!dead_ && !AgentUsable()) transform().SetPosition(position);
}

engine::Transform* AIMovementController::GetCombatTarget() const {
  const AnimalController* animal = animalController_.Get();
  return animal != nullptr ? animal->GetTarget() : nullptr;
}

// ---------------------------------------------------------------------------
// Goals and states

void AIMovementController::SetState(MovementState state) {
  // Checked before anything changes, so a bad value leaves the speed, the stored state and the
  // listeners untouched.
  if (static_cast<int32_t>(state) < 0 || static_cast<int32_t>(state) > static_cast<int32_t>(MovementState::Attack)) {
    throw std::out_of_range("state");
  }
  if (engine::NavMeshAgent* agent = navMeshAgent_.Get()) {
    // Just Walk and Run set a speed; the other states leave the agent's last one.
    if (state == MovementState::Walk) agent->SetSpeed(movementSettings_.WalkSpeed);
    if (state == MovementState::Run) agent->SetSpeed(movementSettings_.RunSpeed);
  }
  movementState_ = state;
  // Raised even when the state is the same as before, and after movementState_ is stored, so a
  // listener that reads GetMovementState sees the new value.
  StateChanged.Invoke(state);
}

// Stores the goal and starts it. A dead creature takes no goal, which keeps it from getting up
// again if the animal still raises one.
void AIMovementController::OnTargetChanged(AITarget goal) {
  if (dead_) return;
  goal_ = goal;
  engine::NavMeshAgent* agent = navMeshAgent_.Get();
  switch (goal) {
    case AITarget::Idle:
      if (agent != nullptr && AgentUsable()) agent->ResetPath();
      SetState(MovementState::Idle);
      break;
    case AITarget::Scout: break;
    case AITarget::Patrol: Patrol(); break;
    case AITarget::Follow:
      // The state becomes Run even when FollowTarget finds no target or path; Update tries again
      // once the creature counts as arrived.
      FollowTarget();
      SetState(MovementState::Run);
      break;
    case AITarget::Hide:
      SetRetreatPoint();
      SetState(MovementState::Run);
      break;
    case AITarget::Attack:
      if (agent != nullptr && AgentUsable()) agent->ResetPath();
      SetState(MovementState::Attack);
      break;
  }
}

void AIMovementController::Patrol() {
  const AIRouteController* route = routeController_.Get();
  engine::NavMeshAgent* agent = navMeshAgent_.Get();
  // No route to walk: the creature stands where it is.
  if (route == nullptr || !route->HasPosition()) {
    if (agent != nullptr && AgentUsable()) agent->ResetPath();
    SetState(MovementState::Idle);
    return;
  }
  // Heads for the current waypoint without advancing, so a creature that broke off its patrol goes
  // back to the waypoint it was making for.
  if (agent != nullptr && AgentUsable()) agent->SetDestination(route->GetCurrentPosition());
  SetState(MovementState::Walk);
}

void AIMovementController::DelayedOnTargetChanged() {
  // Reads the goal at the time of the call, so a change during the delay is not undone by an older
  // value.
  if (const AnimalController* animal = animalController_.Get()) OnTargetChanged(animal->Goal());
}

// ---------------------------------------------------------------------------
// Each frame

void AIMovementController::Update() {
  if (!isActive_) return;
  switch (goal_) {
    case AITarget::Patrol: {
      AIRouteController* route = routeController_.Get();
      if (route == nullptr || !route->HasPosition() || !Arrived()) break;
      // Advances only after arrival, and the index wraps: on a route of 4 waypoints, 3 is followed
      // by 0.
      route->ChangePosition(1);
      if (AgentUsable()) navMeshAgent_.Get()->SetDestination(route->GetCurrentPosition());
      break;
    }
    case AITarget::Follow: {
      if (Arrived()) {
        FollowTarget();
        break;
      }
      const engine::Transform* target = GetCombatTarget();
      if (target == nullptr) break;
      const float r = TargetBarrierRadius(*target);
      // Compares squares to spare a square root: with radius 3, a target 2.5 away gives 6.25 < 9
      // and a new plan. Without a barrier r is 0 and the test is never true, so just arrival leads
      // to a new plan.
      if (engine::math::SqrMagnitude(target->Position() - transform().Position()) < r * r) FollowTarget();
      break;
    }
    case AITarget::Hide:
      if (Arrived()) SetRetreatPoint();
      break;
    case AITarget::Attack: {
      const engine::Transform* target = GetCombatTarget();
      if (target == nullptr) break;
      engine::Vec3 direction = target->Position() - transform().Position();
      direction.y = 0.0f;  // a creature on the ground turns about its up axis
      // At the target itself there is no way to turn.
      if (engine::math::SqrMagnitude(direction) < 1e-8f) break;
      const engine::Quat look = engine::math::LookRotation(engine::math::Normalized(direction));
      // Turns by a share of the angle still left, so the turn slows toward its end. A frame of
      // 0.02 s gives 0.02 * 5 = 0.1, or 9 of 90 degrees.
      transform().SetRotation(
          engine::math::Slerp(transform().Rotation(), look, engine::Time::DeltaTime() * AttackTurnRate));
      break;
    }
    case AITarget::Idle:
    case AITarget::Scout: break;
  }
}

float AIMovementController::TargetBarrierRadius(const engine::Transform& target) const {
  const IMovementBarrier* barrier = target.sceneObject().GetComponent<IMovementBarrier>();
  return barrier != nullptr ? barrier->GetRadius() : 0.0f;
}

// Picks a point, moves it onto the mesh and takes the first complete path: to the snapped point,
// then to the raw one. Without a target, an agent or a mesh point near enough it returns, and the
// agent keeps the path it had.
void AIMovementController::FollowTarget() {
  const engine::Transform* target = GetCombatTarget();
  engine::NavMeshAgent* agent = navMeshAgent_.Get();
  if (target == nullptr || agent == nullptr) return;
  const engine::Vec3 own = transform().Position();
  const engine::Vec3 targetPosition = target->Position();
  engine::Vec3 point = targetPosition;
  if (const float r = TargetBarrierRadius(*target); r > 0.0f) {
    const int degrees = engine::Random::Shared().Range(kFollowTurnMin, kFollowTurnMax);
    const engine::Vec3 side = engine::math::Normalized(own - targetPosition);
    // Starts from the side the creature is on, so it goes round the barrier and not through it.
    // With radius 3 the point lies 6 units from the target, clear of the distance at which Update
    // plans again.
    point = targetPosition + engine::math::AngleAxis(static_cast<float>(degrees), engine::vec3::up) * side * (2.0f * r);
  }
  const int mask = agent->AreaMask();
  const auto snapped = engine::NavMesh::SamplePosition(point, movementSettings_.RequiredClosenessToSamplePoint, mask);
  if (!snapped) return;
  engine::NavMeshPath path;
  // A found path may be partial and end short of the point, so the status has to be checked as
  // well.
  if (engine::NavMesh::CalculatePath(own, snapped->position, mask, path) &&
      path.status == engine::NavMeshPathStatus::PathComplete) {
    if (AgentUsable()) agent->SetPath(path);
    return;
  }
  if (engine::NavMesh::CalculatePath(own, point, mask, path) && path.status == engine::NavMeshPathStatus::PathComplete) {
    if (AgentUsable()) agent->SetPath(path);
    return;
  }
  // Reached when neither path is complete; the creature is put on the snapped point, which is
  // known to be on the mesh.
  SetPosition(snapped->position);
}

void AIMovementController::SetRetreatPoint() {
  const engine::Transform* target = GetCombatTarget();
  engine::NavMeshAgent* agent = navMeshAgent_.Get();
  if (agent == nullptr || !AgentUsable()) return;
  const engine::Vec3 own = transform().Position();
  // Without a target this stays zero, so each direction tried below gives the creature's own
  // position.
  engine::Vec3 away(0.0f);
  if (target != nullptr) {
    away = engine::math::Normalized(own - target->Position());
    away.y = 0.0f;
    away *= movementSettings_.RunAwayDistance;
  }
  // Tries straight away first, then one side, then back toward the target, then the other side.
  // The first direction with a mesh point near enough wins, so the way back is taken only if the
  // first two fail.
  for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
    const engine::Vec3 wanted = own + engine::math::AngleAxis(yaw, engine::vec3::up) * away;
    if (const auto hit = engine::NavMesh::SamplePosition(wanted, movementSettings_.RequiredClosenessToSamplePoint,
                                                         agent->AreaMask())) {
      agent->SetDestination(hit->position);
      return;
    }
  }
  // No direction has mesh near enough, so the creature is sent to where it already stands.
  agent->SetDestination(own);
}

// ---------------------------------------------------------------------------
// Pause, events, death

void AIMovementController::Pause() {
  if (!isActive_) return;
  isActive_ = false;
  if (AgentUsable()) navMeshAgent_.Get()->ResetPath();
}

void AIMovementController::Resume() {
  // A dead creature stays still.
  isActive_ = !dead_;
}

void AIMovementController::SetEvents() {
  AnimalController* animal = animalController_.Get();
  if (animal == nullptr) return;
  if (!subscribed_) {
    animal->GoalChanged.Add(this, &AIMovementController::OnTargetChanged);
    animal->OnDeath.Add(this, &AIMovementController::AnimalControllerOnOnDeath);
    subscribed_ = true;
  }
  // Scheduled at each call, also when already subscribed, so the animal's current goal is applied
  // again after every SetEvents. The name must match the one in DeclareCalls.
  CallLater("DelayedOnTargetChanged", FirstGoalDelay);
}

void AIMovementController::ClearEvents() {
  if (AnimalController* animal = animalController_.Get(); animal != nullptr && subscribed_) {
    animal->GoalChanged.Remove(this, &AIMovementController::OnTargetChanged);
    animal->OnDeath.Remove(this, &AIMovementController::AnimalControllerOnOnDeath);
  }
  subscribed_ = false;
}

void AIMovementController::AnimalControllerOnOnDeath() {
  dead_ = true;
  isActive_ = false;
  CancelCall("DelayedOnTargetChanged");
  const AIRouteController* route = routeController_.Get();
  // The event is shared by all creatures, so the route itself tells listeners which one is free.
  // It is null when the creature had no route.
  OnClearRoute.Invoke(route != nullptr ? route->Route() : nullptr);
  if (AgentUsable()) {
    engine::NavMeshAgent* agent = navMeshAgent_.Get();
    // The path is reset while the agent is still enabled; once it is switched off, AgentUsable is
    // false and SetPosition no longer moves the dead creature.
    agent->ResetPath();
    agent->SetEnabled(false);
  }
}
