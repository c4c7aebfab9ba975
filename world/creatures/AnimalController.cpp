/*
 * Joins a creature's parts: Awake hands out the species data, SetEvents hooks the combat actor and
 * the body, and from then on their events drive the goal and the death. Goal changes pass through
 * SetGoal, which tells listeners only of real changes. Health calls and hits go straight to the
 * body, whose death event comes back to Death. `dead_` is set once and from then on holds off
 * further combat goal events and a second death.
 */
#include "world/creatures/AnimalController.h"

#include "core/IEventable.h"
#include "core/sound/SoundController.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "world/breaking/CommonBreakableObject.h"
#include "world/combat/Arrow.h"
#include "world/combat/ComplexHittableCollider.h"
#include "world/combat/ICombatActor.h"
#include "world/creatures/AnimalRigHandler.h"
#include "world/creatures/AttackHandler.h"

namespace {
// An arrow further from its bone than this (squared metres) slides in...
constexpr float kArrowSlideSqrDistance = 0.2f;
// ...to this distance from the bone, in this time (seconds).
constexpr float kArrowRestDistance = 0.2f;
constexpr float kArrowSlideTime = 0.3f;
}  // namespace

void AnimalController::Fields(engine::FieldVisitor& v) {
  v.Field("Config", config_);
  v.Field("_complexHittableCollider", complexHittableCollider_);
  v.Field("_commonBreakableObject", commonBreakableObject_);
  v.Field("_aimHelperSphere", aimHelperSphere_);
  v.Field("_canPatrol", canPatrol_);
  v.Field("_soundController", soundController_);
}

void AnimalController::Awake() {
  const AnimalConfig* config = config_.Get();
  combatActor_ = GetComponent<ICombatActor>();
  // Without a species the parts keep the data they have, but the combat actor and rig are still
  // looked up.
  if (config != nullptr) {
    if (ICombatActor* actor = combatActor_.Get()) actor->SetCombatActorData(config->CombatActorData);
    if (AI::AttackHandler* attack = GetComponentInChildren<AI::AttackHandler>(true)) {
      attack->Init(config->AttackSettings);
    }
    if (SoundController* sound = soundController_.Get()) {
      sound->SetSoundEventRegistry(config->SoundEventRegistry.Get());
    }
  }
  rigHandler_ = GetComponent<AnimalRigHandler>();
  // Set directly and not through SetGoal, so GoalChanged is not raised; a listener that needs the
  // starting goal has to read Goal().
  goal_ = NonCombatGoal();
}

engine::Transform* AnimalController::GetTarget() const {
  // The combat actor's target is not even asked for under the other goals, so a patrolling
  // creature reports none.
  if (goal_ != AITarget::Follow && goal_ != AITarget::Hide && goal_ != AITarget::Attack) return nullptr;
  const ICombatActor* actor = combatActor_.Get();
  const ICombatActor* target = actor != nullptr ? actor->GetTarget() : nullptr;
  engine::SceneObject* object = target != nullptr ? target->GetGameObject() : nullptr;
  return object != nullptr ? &object->transform() : nullptr;
}

void AnimalController::SetGoal(AITarget goal) {
  if (goal == goal_) return;
  // Stored before the event, so a listener that calls Goal() or GetTarget() already gets the new
  // state.
  goal_ = goal;
  GoalChanged.Invoke(goal);
}

void AnimalController::UpdateGoal() {
  const ICombatActor* actor = combatActor_.Get();
  // A creature without a combat actor is treated as having no combat goal and patrols or scouts.
  switch (actor != nullptr ? actor->GetGoal() : CombatGoal::None) {
    case CombatGoal::Hide: SetGoal(AITarget::Hide); break;
    case CombatGoal::Attack: SetGoal(AITarget::Attack); break;
    case CombatGoal::Follow: SetGoal(AITarget::Follow); break;
    case CombatGoal::None:
    default: SetGoal(NonCombatGoal()); break;
  }
}

// The passed goal is ignored and read afresh from the actor. A dead creature takes no new goal
// from here.
void AnimalController::CombatGoalChanged(CombatGoal) {
  if (!dead_) UpdateGoal();
}

// ---------------------------------------------------------------------------
// Events

void AnimalController::SetEvents() {
  // A repeated call first drops the old handlers, so one hit or death is not handled twice.
  if (subscribed_) ClearEvents();
  if (ICombatActor* actor = combatActor_.Get()) {
    actor->GoalChangedEvent().Add(this, &AnimalController::CombatGoalChanged);
    // Catches up with a goal the actor took before the handler was added.
    UpdateGoal();
  }
  if (ComplexHittableCollider* body = complexHittableCollider_.Get()) {
    deathSubscription_ = body->SubscribeToDeathEvent(this, [this] { Death(); });
    body->OnHit.Add(this, &AnimalController::RaiseHit);
  }
  subscribed_ = true;
}

void AnimalController::ClearEvents() {
  if (ICombatActor* actor = combatActor_.Get()) {
    actor->GoalChangedEvent().Remove(this, &AnimalController::CombatGoalChanged);
  }
  if (ComplexHittableCollider* body = complexHittableCollider_.Get()) {
    body->ClearEvents();
    body->OnHit.Remove(this, &AnimalController::RaiseHit);
  }
  subscribed_ = false;
}

void AnimalController::InitOnSpawn() {
  // An inactive creature starts no routine, so its parts do not get their SetEvents from here.
  if (sceneObject().ActiveInHierarchy()) StartRoutine(SetEventsNextFrame());
}

engine::Routine AnimalController::SetEventsNextFrame() {
  // The spawn system raises OnSpawn right after InitOnSpawn, so its listeners have run before the
  // parts are hooked up. The parts are collected after the wait, not before it.
  co_await engine::Wait(0.0f);
  for (IEventable* eventable : GetComponentsInChildren<IEventable>()) eventable->SetEvents();
}

// ---------------------------------------------------------------------------
// Death

void AnimalController::Death() {
  if (dead_) return;
  // Set before any event goes out, so a listener that brings about another death call ends at the
  // check above.
  dead_ = true;
  if (SoundController* sound = soundController_.Get()) {
    // The death voice has to be played before the controller is disabled.
    sound->PlayEvent(SoundEventType::Death);
    sound->DisableWithoutInterruption();
  }
  // Comes before the events, so a routine that a listener starts on this creature is not cut off.
  // It also ends a SetEventsNextFrame still waiting and arrow slides under way.
  StopAllRoutines();
  OnDeath.Invoke();
  OnAnimalDeath.Invoke(config_.Get());
  OnDeathParametrized.Invoke(this);
  // Passes the object this component sits on, because the spawn system looks for the ISpawnable
  // there. That handler removes itself from this event.
  OnObjectDestroy.Invoke(&sceneObject());
  if (CommonBreakableObject* breakable = commonBreakableObject_.Get()) breakable->OnDeath();
  if (engine::SceneObject* sphere = aimHelperSphere_.Get()) sphere->SetActive(false);
}

// ---------------------------------------------------------------------------
// Health and hits

IHaveHealth::SubscriptionId AnimalController::SubscribeToDeathEvent(engine::Object* subscriber,
                                                                    std::function<void()> onDeath) {
  // The callback is registered with the body itself, so it does not run through Death and is no
  // step of that sequence. Without a body the id is 0 and the callback is dropped.
  ComplexHittableCollider* body = complexHittableCollider_.Get();
  return body != nullptr ? body->SubscribeToDeathEvent(subscriber, std::move(onDeath)) : 0;
}

void AnimalController::UnsubscribeToDeathEvent(SubscriptionId id) {
  if (ComplexHittableCollider* body = complexHittableCollider_.Get()) body->UnsubscribeToDeathEvent(id);
}

float AnimalController::GetNormalizedHealth() const {
  const ComplexHittableCollider* body = complexHittableCollider_.Get();
  return body != nullptr ? body->GetNormalizedHealth() : 1.0f;
}

IHaveHealth::SubscriptionId AnimalController::SubscribeToHealthChangeEvent(engine::Object* subscriber,
                                                                           std::function<void(float)> onChange) {
  ComplexHittableCollider* body = complexHittableCollider_.Get();
  return body != nullptr ? body->SubscribeToHealthChangeEvent(subscriber, std::move(onChange)) : 0;
}

void AnimalController::UnsubscribeToHealthChangeEvent(SubscriptionId id) {
  if (ComplexHittableCollider* body = complexHittableCollider_.Get()) body->UnsubscribeToHealthChangeEvent(id);
}

void AnimalController::Hit(float damage, engine::Transform* hitPoint, engine::SceneObject* attacker) {
  if (ComplexHittableCollider* body = complexHittableCollider_.Get()) body->Hit(damage, hitPoint, attacker);
}

void AnimalController::OnInteraction(const Weapon* weapon, engine::Vec3 shotPosition, engine::Transform* hitPoint,
                                     engine::Transform* bullet, engine::SceneObject* attacker) {
  // Taken before the body handles the hit: the reference shows afterwards whether the object still
  // exists, which the bare pointer could not. The arrow is looked for on the hit point, not on
  // `bullet`.
  engine::Ref<engine::Transform> point(hitPoint);
  if (ComplexHittableCollider* body = complexHittableCollider_.Get()) {
    body->OnInteraction(weapon, shotPosition, hitPoint, bullet, attacker);
  }
  // The hit's listeners may have done away with the arrow.
  if (engine::Transform* arrow = point.Get(); arrow != nullptr && arrow->GetComponent<Arrow>() != nullptr) {
    AttachArrow(*arrow);
  }
}

void AnimalController::AttachArrow(engine::Transform& arrow) {
  const AnimalRigHandler* rig = rigHandler_.Get();
  // The bone is chosen by the arrow's position at the hit; without a rig or a bone the arrow keeps
  // its parent.
  engine::Transform* bone = rig != nullptr ? rig->GetClosestPoint(arrow.Position()) : nullptr;
  if (bone == nullptr) return;
  // Must come before LocalPosition is read, so that `local` is the arrow's offset from the bone.
  arrow.SetParent(bone, true);
  const engine::Vec3 local = arrow.LocalPosition();
  // An offset of (0, 0, 0.6) has the square 0.36, above 0.2, and slides to (0, 0, 0.2); one of (0,
  // 0.4, 0) has 0.16 and stays. An inactive creature leaves the arrow where it is.
  if (engine::math::SqrMagnitude(local) > kArrowSlideSqrDistance && sceneObject().ActiveInHierarchy()) {
    // The routine runs on over later frames, so it is given a reference and not the bare address
    // of the arrow.
    StartRoutine(ZeltLibrary::LocalLinearMovement(engine::Ref<engine::Transform>(&arrow),
                                                  engine::math::Normalized(local) * kArrowRestDistance,
                                                  kArrowSlideTime));
  }
}
