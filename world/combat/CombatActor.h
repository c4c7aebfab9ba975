#pragma once

#include <optional>

#include "core/IEventable.h"
#include "core/IPausable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "world/combat/CombatActorConfig.h"
#include "world/combat/ICombatActor.h"
#include "world/combat/IHaveHealth.h"

class SoundController;
class ICombatTargetSupplier;

// A creature or the player in combat. A creature's actor chooses its goal
// every frame (`_canUpdateGoal`); the player's only holds its data, so that
// creatures can hunt him. The goal is also chosen again on every change of
// the health it watches, whatever `_canUpdateGoal` says.
//
// Goal choice, from the normalised health h and the data d:
//  - h <= d.AttackUntilLowHealth: Hide from a dangerous target if the
//    supplier has one, else None;
//  - otherwise a dangerous target makes it Hide; a victim within
//    d.AttackRange makes it Attack; a victim further away makes it Follow
//    (asking for the "spotted victim" voice on a new victim and "ready for
//    attack" on the same one); nothing: None.
// An actor without a target supplier always ends with None and no target.
//
// Its health source, target supplier and hittable are the first components
// of each kind on its own object, else among its children (the player's
// health lives on a child object); the supplier may be missing.
//
// It registers with the scene's CombatActorRegistry when it starts and
// leaves it when it dies or is destroyed. A dead actor keeps its last goal
// and target; only OnRevive (the player's revival) brings it back. Pause
// stops the per-frame choice; Resume brings back what the pause stopped and
// never revives a dead actor.
class CombatActor : public engine::Component, public ICombatActor, public IPausable, public IEventable {
 public:
  engine::Event<CombatGoal> GoalChanged;

  bool CanUpdateGoal() const { return canUpdateGoal_; }
  bool IsActive() const { return isActive_; }
  bool IsDead() const { return dead_; }

  // ICombatActor. The data is the assigned one, or the config's without it.
  const CombatActorData& GetCombatActorData() const override;
  void SetCombatActorData(const CombatActorData& data) override { combatActorData_ = data; }
  engine::SceneObject* GetGameObject() const override { return &sceneObject(); }
  CombatGoal GetGoal() const override { return goal_; }
  ICombatActor* GetTarget() const override { return target_.Get(); }
  IHittable* GetHittable() const override { return hittable_.Get(); }
  engine::Event<CombatGoal>& GoalChangedEvent() override { return GoalChanged; }
  int CompareTo(const ICombatActor& other) const override;

  // Active and registered again (the player's revival).
  void OnRevive();
  // Inactive and out of the registry (the health source's death).
  void Die();
  // Chooses the goal and target now (see above).
  void UpdateGoal();

  void Pause() override;
  void Resume() override;
  void SetEvents() override;
  void ClearEvents() override;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Fields(engine::FieldVisitor& v);

 private:
  void FindParts();
  void SetGoal(CombatGoal goal);
  void Register();
  void Unregister();

  bool canUpdateGoal_ = true;
  engine::Ref<SoundController> soundController_;
  engine::Ref<CombatActorConfig> combatActorConfig_;
  engine::Ref<IHaveHealth> healthObject_;
  engine::Ref<ICombatTargetSupplier> combatTargetSupplier_;
  engine::Ref<IHittable> hittable_;
  CombatGoal goal_ = CombatGoal::None;
  engine::Ref<ICombatActor> target_;
  bool isActive_ = false;
  bool paused_ = false;
  bool dead_ = false;
  bool partsFound_ = false;
  std::optional<CombatActorData> combatActorData_;
  IHaveHealth::SubscriptionId deathSubscription_ = 0;
  IHaveHealth::SubscriptionId healthSubscription_ = 0;
  bool subscribed_ = false;
};
