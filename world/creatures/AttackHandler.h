#pragma once

#include "core/IEventable.h"
#include "core/IPausable.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "world/combat/CombatEnums.h"
#include "world/creatures/AttackSettings.h"

class CombatActor;
class IHittable;
class SoundController;

namespace engine {
class SceneObject;
}

namespace AI {

// A creature's bite or strike. While it is active it strikes its combat
// actor's target once per `Cooldown` seconds: the strike lands when the
// target's object lies within `Range` metres of this object and within half
// of `Angle` degrees, about the up axis, of its forward axis; the cooldown
// is spent whether or not it lands. A landed strike hits the first IHittable
// of the target's hierarchy with the provider's damage, this object's
// transform as the hit point and this object as the attacker, and asks for
// the "Attack" voice.
//
// For an actor that chooses its goals (a creature) the handler is active
// only while the actor's goal is Attack and the actor lives; entering Attack
// strikes on the next frame. An actor that does not choose goals (one
// standing in for the player) makes it active from its start. Pause stops
// it; Resume brings it back only where those rules allow, with the cooldown
// starting afresh. A dead actor never strikes.
//
// The hittable is found again whenever the target is another object than
// the one it was found on, so a strike never lands on a former target.
class AttackHandler : public engine::Component, public IPausable, public IEventable {
 public:
  void Init(const AttackSettings& settings) { attackSettings_ = settings; }
  const AttackSettings& Settings() const { return attackSettings_; }
  bool IsActive() const { return isActive_; }
  // Seconds gathered toward the next strike.
  float DeltaTime() const { return deltaTime_; }

  // Strikes at `target` now if it is in reach and in front (see above).
  void Attack(engine::SceneObject& target);

  void Pause() override;
  void Resume() override;
  void SetEvents() override;
  void ClearEvents() override;

  void Start() override;
  void Update() override;
  void Fields(engine::FieldVisitor& v);

 private:
  void FindActor();
  void CombatActorOnGoalChanged(CombatGoal goal);
  bool ActorLives() const;

  AttackSettings attackSettings_;
  engine::Ref<SoundController> soundController_;
  engine::Ref<CombatActor> combatActor_;
  bool isActive_ = false;
  float deltaTime_ = 0.0f;
  engine::Ref<IHittable> cachedHittableTarget_;
  // The object the cached hittable was found on.
  engine::Ref<engine::SceneObject> cachedTargetObject_;
  bool triggeredReadyForAttack_ = false;
  bool actorFound_ = false;
  bool subscribed_ = false;
};

}  // namespace AI
