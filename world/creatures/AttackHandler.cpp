#include "world/creatures/AttackHandler.h"

#include "core/sound/SoundController.h"
#include "engine/data/FieldCodec.h"
#include "engine/math/Math.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "world/combat/CombatActor.h"
#include "world/combat/IHittable.h"

namespace AI {

namespace {

// Seconds: well below a frame, well above a float sum's rounding.
constexpr float kCooldownTolerance = 1e-4f;

// Degrees between `forward` and `direction` as seen along `up` (both taken
// in the plane across `up`): the size of the signed turn about `up`; 0 when
// either has no extent in that plane.
float AngleAbout(const engine::Vec3& forward, const engine::Vec3& direction, const engine::Vec3& up) {
  const engine::Vec3 a = engine::math::ProjectOnPlane(forward, up);
  const engine::Vec3 b = engine::math::ProjectOnPlane(direction, up);
  if (engine::math::SqrMagnitude(a) < 1e-12f || engine::math::SqrMagnitude(b) < 1e-12f) return 0.0f;
  return engine::math::Angle(a, b);
}

}  // namespace

void AttackHandler::Fields(engine::FieldVisitor& v) {
  v.Field("_attackSettings", attackSettings_);
  v.Field("_soundController", soundController_);
}

void AttackHandler::FindActor() {
  if (actorFound_) return;
  actorFound_ = true;
  combatActor_ = GetComponent<CombatActor>();
}

bool AttackHandler::ActorLives() const {
  const CombatActor* actor = combatActor_.Get();
  return actor != nullptr && !actor->IsDead();
}

void AttackHandler::Start() {
  FindActor();
  const CombatActor* actor = combatActor_.Get();
  if (actor != nullptr && !actor->CanUpdateGoal() && !actor->IsDead()) {
    isActive_ = true;
    deltaTime_ = 0.0f;
  }
}

void AttackHandler::Pause() { isActive_ = false; }

void AttackHandler::Resume() {
  FindActor();
  const CombatActor* actor = combatActor_.Get();
  // A creature comes back to striking only while it still means to attack:
  // neither a dead one (which keeps its last goal) nor one that flees or
  // follows.
  if (!ActorLives()) return;
  const bool wanted = actor->CanUpdateGoal() ? actor->GetGoal() == CombatGoal::Attack : true;
  if (!wanted) return;
  isActive_ = true;
  deltaTime_ = 0.0f;
}

void AttackHandler::SetEvents() {
  FindActor();
  CombatActor* actor = combatActor_.Get();
  if (actor == nullptr || !actor->CanUpdateGoal()) return;
  if (!subscribed_) {
    actor->GoalChanged.Add(this, &AttackHandler::CombatActorOnGoalChanged);
    subscribed_ = true;
  }
  CombatActorOnGoalChanged(actor->GetGoal());
}

void AttackHandler::ClearEvents() {
  if (CombatActor* actor = combatActor_.Get(); actor != nullptr && subscribed_) {
    actor->GoalChanged.Remove(this, &AttackHandler::CombatActorOnGoalChanged);
  }
  subscribed_ = false;
}

void AttackHandler::CombatActorOnGoalChanged(CombatGoal goal) {
  if (goal == CombatGoal::Attack && ActorLives()) {
    isActive_ = true;
    // The first strike comes on the next frame.
    deltaTime_ = attackSettings_.Cooldown + 1.0f;
    return;
  }
  isActive_ = false;
}

void AttackHandler::Update() {
  if (!isActive_) return;
  if (!ActorLives()) {
    isActive_ = false;
    return;
  }
  deltaTime_ += engine::Time::DeltaTime();
  const CombatActor* actor = combatActor_.Get();
  const ICombatActor* target = actor->GetTarget();
  engine::SceneObject* targetObject = target != nullptr ? target->GetGameObject() : nullptr;
  // Frame times summed in floats fall short of a whole cooldown by a hair:
  // the strike still comes on the frame that completes it.
  if (targetObject == nullptr || deltaTime_ + kCooldownTolerance < attackSettings_.Cooldown) return;
  deltaTime_ = 0.0f;
  Attack(*targetObject);
}

void AttackHandler::Attack(engine::SceneObject& target) {
  const engine::Transform& p = transform();
  const engine::Vec3 toTarget = target.transform().Position() - p.Position();
  if (engine::math::SqrMagnitude(toTarget) > attackSettings_.Range * attackSettings_.Range) return;
  if (AngleAbout(p.Forward(), toTarget, p.Up()) > attackSettings_.Angle * 0.5f) return;
  if (cachedTargetObject_.Get() != &target) {
    cachedTargetObject_ = &target;
    cachedHittableTarget_ = target.GetComponentInChildren<IHittable>(true);
  }
  IHittable* hittable = cachedHittableTarget_.Get();
  if (hittable == nullptr) return;
  hittable->Hit(attackSettings_.DamageProvider.GetDamage(), &transform(), &sceneObject());
  if (SoundController* sound = soundController_.Get()) sound->PlayEvent(SoundEventType::Attack);
  triggeredReadyForAttack_ = false;
}

}  // namespace AI
