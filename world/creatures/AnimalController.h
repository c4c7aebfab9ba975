#pragma once

#include "core/IEventable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "world/combat/CombatEnums.h"
#include "world/combat/IHaveHealth.h"
#include "world/combat/IHittable.h"
#include "world/creatures/AnimalConfig.h"
#include "world/creatures/IDestroyableGameObject.h"
#include "world/creatures/ISpawnable.h"

class AnimalRigHandler;
class CommonBreakableObject;
class ComplexHittableCollider;
class ICombatActor;
class SoundController;

// The root of every creature. When the creature is made it hands its
// species asset (`Config`) to its parts: the fighting data to its combat
// actor, the strike to its attack handler, the voices to its sound
// controller. While it lives it turns its combat actor's goal into a
// movement goal (None: Patrol, or Scout when `_canPatrol` is off; Hide,
// Attack and Follow as they are) and forwards health and hits to its body
// (`_complexHittableCollider`).
//
// Its death (the body's health reaching 0), in order: the death voice (then
// no more voices), its routines stopped, OnDeath (death handler, animator,
// movement), the static OnAnimalDeath with the species (tasks count kills),
// OnDeathParametrized, OnObjectDestroy (the spawn system books it), the
// body's breakable part switched off (the look ray no longer finds it, blood
// bursts out) and the aim-assist sphere off. It dies once.
//
// An arrow that strikes it is hung on the nearest bone of its rig, and slid
// to 0.2 m from that bone in 0.3 s when it lies further than about 0.45 m.
class AnimalController : public engine::Component,
                         public IHaveHealth,
                         public IHittable,
                         public IEventable,
                         public AI::ISpawnable,
                         public AI::IDestroyableGameObject {
 public:
  // Every creature's death, with its species.
  static inline engine::Event<AnimalConfig*> OnAnimalDeath;

  engine::Event<AITarget> GoalChanged;
  engine::Event<> OnDeath;
  engine::Event<AnimalController*> OnDeathParametrized;
  engine::Event<engine::SceneObject*> OnObjectDestroy;
  engine::Event<const HitData&> OnHit;

  AnimalConfig* Config() const { return config_.Get(); }
  AITarget Goal() const { return goal_; }
  bool IsDead() const { return dead_; }
  bool CanPatrol() const { return canPatrol_; }
  ComplexHittableCollider* Body() const { return complexHittableCollider_.Get(); }
  // The transform the goal is aimed at: the combat target's object for
  // Follow, Hide and Attack; null for the other goals and when it is gone.
  engine::Transform* GetTarget() const;

  // Sets the movement goal from the combat actor's goal.
  void UpdateGoal();

  // IHaveHealth, forwarded to the body (full health without one).
  SubscriptionId SubscribeToDeathEvent(engine::Object* subscriber, std::function<void()> onDeath) override;
  void UnsubscribeToDeathEvent(SubscriptionId id) override;
  float GetNormalizedHealth() const override;
  SubscriptionId SubscribeToHealthChangeEvent(engine::Object* subscriber,
                                              std::function<void(float)> onChange) override;
  void UnsubscribeToHealthChangeEvent(SubscriptionId id) override;

  // IHittable, forwarded to the body.
  void OnInteraction(const Weapon* weapon, engine::Vec3 shotPosition, engine::Transform* hitPoint,
                     engine::Transform* bullet, engine::SceneObject* attacker) override;
  void Hit(float damage, engine::Transform* hitPoint, engine::SceneObject* attacker) override;
  engine::Event<const HitData&>& OnHitEvent() override { return OnHit; }

  // ISpawnable.
  const AI::SpawnableID& GetID() const override { return id_; }
  void SetID(const AI::SpawnableID& id) override { id_ = id; }
  AI::ISpawnInfo* GetSpawnInfo() const override { return config_.Get(); }
  // One frame later, SetEvents on every IEventable of the creature.
  void InitOnSpawn() override;
  engine::SceneObject* GetGameObject() const override { return &sceneObject(); }

  // IDestroyableGameObject.
  engine::Event<engine::SceneObject*>& OnObjectDestroyEvent() override { return OnObjectDestroy; }

  void SetEvents() override;
  void ClearEvents() override;

  void Awake() override;
  void Fields(engine::FieldVisitor& v);

 private:
  void CombatGoalChanged(CombatGoal goal);
  void Death();
  void RaiseHit(const HitData& hit) { OnHit.Invoke(hit); }
  void AttachArrow(engine::Transform& arrow);
  void SetGoal(AITarget goal);
  AITarget NonCombatGoal() const { return canPatrol_ ? AITarget::Patrol : AITarget::Scout; }
  engine::Routine SetEventsNextFrame();

  engine::Ref<AnimalConfig> config_;
  engine::Ref<ComplexHittableCollider> complexHittableCollider_;
  engine::Ref<CommonBreakableObject> commonBreakableObject_;
  engine::Ref<engine::SceneObject> aimHelperSphere_;
  bool canPatrol_ = true;
  engine::Ref<SoundController> soundController_;
  engine::Ref<AnimalRigHandler> rigHandler_;
  engine::Ref<ICombatActor> combatActor_;
  AITarget goal_ = AITarget::Idle;
  AI::SpawnableID id_;
  bool dead_ = false;
  bool subscribed_ = false;
  SubscriptionId deathSubscription_ = 0;
};
