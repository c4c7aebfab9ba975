#pragma once

#include <memory>
#include <optional>

#include "core/IEventable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "player/health/Health.h"
#include "world/combat/HitData.h"
#include "world/combat/IHaveHealth.h"
#include "world/combat/IHittable.h"

class CombatActor;

// The player's health: owns one Health, heals while the player sleeps,
// takes damage from needs at zero, falls, creatures and weapons, refills on
// revival, on the rewarded refill and on a full recovery, and republishes
// changes and death as static events.
//
// Damage while asleep is dropped and instead slows the rest of that sleep's
// healing by one per cent per hit (compounding); each change of the sleep
// state restores the full rate.
class HealthController : public engine::Component, public IEventable, public IHaveHealth, public IHittable {
 public:
  // What is left of the sleep healing rate after each damage taken asleep.
  static constexpr float SleepRefillDecayPerDamage = 0.99f;

  static inline engine::Event<> OnDie;
  static inline engine::Event<float> OnChange;  // current / maximum
  static inline engine::Event<> OnGettingOutsideDamage;
  engine::Event<const HitData&> OnHit;

  // Null before Init.
  ::Health* Health() const { return health_.get(); }
  float CurrentValue() const { return health_ ? health_->CurrentValue() : 0.0f; }
  float MaxValue() const { return health_ ? health_->MaxValue() : maxHealth_; }
  bool IsSleeping() const { return isSleeping_; }
  float CurrentSleepRefillValue() const { return currentSleepRefillValue_; }
  // The last hit taken (a bite, a shot) and how many were taken since the
  // player was made; none yet before the first.
  const std::optional<HitData>& LastHit() const { return lastHit_; }
  int HitsTaken() const { return hitsTaken_; }

  // Called by the player hub while it sets up the player: full health. A
  // second call keeps the health as it is, with its subscribers.
  void Init();
  // Awake: the damage. Asleep: dropped; the sleep healing slows instead.
  void DecreaseHealth(float v);
  // Ignored while asleep. The movement leaves at least 1 point of health.
  // Only a fall that takes health counts as outside damage.
  void OnFallDamage(float v);
  // A saved value, without events. Kept within (0, maximum]: a value that
  // is not a number gives the maximum, 0 or less gives 1 (or the maximum
  // when that is smaller); either is logged.
  void LoadHealth(float h);

  // IHaveHealth.
  SubscriptionId SubscribeToDeathEvent(engine::Object* subscriber,
                                       std::function<void()> onDeath) override;
  void UnsubscribeToDeathEvent(SubscriptionId id) override;
  float GetNormalizedHealth() const override;
  SubscriptionId SubscribeToHealthChangeEvent(engine::Object* subscriber,
                                              std::function<void(float)> onChange) override;
  void UnsubscribeToHealthChangeEvent(SubscriptionId id) override;

  // IHittable. Both raise their events also while asleep.
  void OnInteraction(const Weapon* weapon, engine::Vec3 shotPosition, engine::Transform* hitPoint,
                     engine::Transform* bullet, engine::SceneObject* attacker) override;
  void Hit(float damage, engine::Transform* hitPoint, engine::SceneObject* attacker) override;
  engine::Event<const HitData&>& OnHitEvent() override { return OnHit; }

  void SetEvents() override;
  void ClearEvents() override;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  void RememberHit(const HitData& hit);
  void OnSleep(bool asleep);
  void OnRevive();
  void OnNewMinute(int minute);
  void Refill();
  void OnHealthDie() { OnDie.Invoke(); }
  void OnHealthChange(float value) { OnChange.Invoke(value); }

  float sleepRefillPerMinute_ = 0.0f;
  float maxHealth_ = 100.0f;
  engine::Ref<CombatActor> playerCombatActor_;

  std::unique_ptr<::Health> health_;
  float currentSleepRefillValue_ = 0.0f;
  bool isSleeping_ = false;
  std::optional<HitData> lastHit_;
  int hitsTaken_ = 0;
};
