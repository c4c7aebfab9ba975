/*
 * Carries the player's health through damage, sleep, revival and loading, around a Health object
 * that holds the number. Shots and blows take points while awake; during sleep they wear down the
 * per-minute refill instead. Each such hit is remembered before it is announced, so OnHit's
 * listeners find it already recorded. SetEvents ties the controller to the clock, sleep, revival
 * and the Health object's own events, and ClearEvents unties it.
 */
#include "player/health/HealthController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/TimeSystem.h"
#include "core/sleep/SleepHandler.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/items/Weapon.h"
#include "player/health/HealthView.h"
#include "progression/ui/GameOverUI.h"
#include "world/combat/CombatActor.h"

namespace {

// The shortest text that reads back as the same float ("10", "2.5").
std::string ShortNumber(float value) {
  // 32 characters are enough for any float in its shortest form. to_chars writes no terminator, so
  // the end pointer sets the length.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof(text), value).ptr;
  return std::string(text, end);
}

}  // namespace

void HealthController::Init() {
  // A repeated call keeps the existing object, with its value and subscribers, and resets only the
  // sleep refill.
  if (!health_) health_ = std::make_unique<::Health>(maxHealth_);
  currentSleepRefillValue_ = sleepRefillPerMinute_;
}

void HealthController::DecreaseHealth(float v) {
  if (!health_) return;
  if (isSleeping_) {
    // The factor compounds with each hit during one sleep, until OnSleep or Init restores the
    // authored refill.
    currentSleepRefillValue_ *= SleepRefillDecayPerDamage;
    return;
  }
  health_->DecreaseHealth(v);
}

void HealthController::OnFallDamage(float v) {
  // Unlike DecreaseHealth, a fall during sleep leaves the refill alone too.
  if (isSleeping_ || !health_) return;
  const float before = health_->CurrentValue();
  health_->DecreaseHealth(v);
  // Only points really lost are signalled, so a fall while Health is paused or already at 0 stays
  // silent.
  if (health_->CurrentValue() < before) OnGettingOutsideDamage.Invoke();
}

void HealthController::LoadHealth(float h) {
  if (!health_) Init();
  const float max = health_->MaxValue();
  float value = h;
  // Tested first because NaN fails both comparisons below and would pass through as valid. With a
  // maximum of 100, NaN or infinity loads as 100, -5 or 0 as 1, 250 as 100, and 40 stays 40.
  if (!std::isfinite(h)) {
    value = max;
  } else if (h <= 0.0f) {
    value = std::min(1.0f, max);
  } else if (h > max) {
    value = max;
  }
  if (value != h) {
    engine::Log::Warning("The saved health " + ShortNumber(h) + " is out of range; the player has " +
                         ShortNumber(value));
  }
  // Raises no event, so loading does not tell OnChange's listeners of the new value.
  health_->SetHealth(value);
}

IHaveHealth::SubscriptionId HealthController::SubscribeToDeathEvent(engine::Object* subscriber,
                                                                    std::function<void()> onDeath) {
  return OnDie.Listen(subscriber, std::move(onDeath));
}

void HealthController::UnsubscribeToDeathEvent(SubscriptionId id) { OnDie.Remove(id); }

float HealthController::GetNormalizedHealth() const { return health_ ? health_->RelativeHealth() : 0.0f; }

IHaveHealth::SubscriptionId HealthController::SubscribeToHealthChangeEvent(
    engine::Object* subscriber, std::function<void(float)> onChange) {
  // A listener may come before Init; creating the object here gives it something to subscribe to,
  // and a later Init keeps it.
  if (!health_) Init();
  return health_->OnChange.Listen(subscriber, std::move(onChange));
}

void HealthController::UnsubscribeToHealthChangeEvent(SubscriptionId id) {
  if (health_) health_->OnChange.Remove(id);
}

void HealthController::OnInteraction(const Weapon* weapon, engine::Vec3 shotPosition, engine::Transform* hitPoint,
                                     engine::Transform* bullet, engine::SceneObject* attacker) {
  const float damage = weapon ? weapon->Damage : 0.0f;
  // The hit is remembered and announced below whatever this takes, even when the player sleeps or
  // a null weapon makes the damage 0.
  DecreaseHealth(damage);
  const HitData hit = HitData::Shot(weapon, damage, shotPosition, hitPoint, bullet, attacker);
  RememberHit(hit);
  OnHit.Invoke(hit);
  OnGettingOutsideDamage.Invoke();
}

void HealthController::Hit(float damage, engine::Transform* hitPoint, engine::SceneObject* attacker) {
  engine::Log::Info("Hit " + ShortNumber(damage) + " from " + (attacker ? attacker->Name() : std::string()));
  DecreaseHealth(damage);
  const HitData hit = HitData::Melee(damage, hitPoint, attacker);
  RememberHit(hit);
  OnHit.Invoke(hit);
  OnGettingOutsideDamage.Invoke();
}

void HealthController::RememberHit(const HitData& hit) {
  lastHit_ = hit;
  ++hitsTaken_;
}

void HealthController::OnSleep(bool asleep) {
  // Runs on falling asleep and on waking alike, so wear from one sleep never reaches the next.
  isSleeping_ = asleep;
  currentSleepRefillValue_ = sleepRefillPerMinute_;
}

void HealthController::OnRevive() {
  // Refill works on a paused Health as well, and its OnChange(1) goes out before the combat actor
  // is revived.
  if (health_) health_->Refill();
  if (CombatActor* actor = playerCombatActor_.Get()) actor->OnRevive();
}

void HealthController::OnNewMinute(int) {
  // Stops at the maximum, and gives nothing while Health is paused.
  if (isSleeping_ && health_) health_->IncreaseHealth(currentSleepRefillValue_);
}

void HealthController::Refill() {
  if (health_) health_->Refill();
}

void HealthController::SetEvents() {
  // The last two subscriptions need the object to exist.
  if (!health_) Init();
  SleepHandler::OnSleep.Add(this, &HealthController::OnSleep);
  GameOverUI::OnRevive.Add(this, &HealthController::OnRevive);
  TimeSystem::NewMinute.Add(this, &HealthController::OnNewMinute);
  HealthView::OnRVRefillHealth.Add(this, &HealthController::Refill);
  SleepHandler::OnFullRecovery.Add(this, &HealthController::Refill);
  health_->OnDie.Add(this, &HealthController::OnHealthDie);
  health_->OnChange.Add(this, &HealthController::OnHealthChange);
}

void HealthController::ClearEvents() {
  SleepHandler::OnSleep.Remove(this, &HealthController::OnSleep);
  GameOverUI::OnRevive.Remove(this, &HealthController::OnRevive);
  TimeSystem::NewMinute.Remove(this, &HealthController::OnNewMinute);
  HealthView::OnRVRefillHealth.Remove(this, &HealthController::Refill);
  SleepHandler::OnFullRecovery.Remove(this, &HealthController::Refill);
  // Removes just this controller's handlers. Health's own ClearEvents would also drop those added
  // through SubscribeToHealthChangeEvent.
  if (health_) {
    health_->OnDie.Remove(this, &HealthController::OnHealthDie);
    health_->OnChange.Remove(this, &HealthController::OnHealthChange);
  }
}

void HealthController::Fields(engine::FieldVisitor& v) {
  v.Field("_sleepRefillPerMinute", sleepRefillPerMinute_);
  v.NonZero("_maxHealth", maxHealth_);
  v.Field("_playerCombatActor", playerCombatActor_);
}

void HealthController::OnFieldsSet(engine::FieldContext& ctx) {
  // The maximum is the divisor of the relative health and the upper bound of its clamp, so 0 or a
  // negative number would break both.
  if (!std::isfinite(maxHealth_) || maxHealth_ <= 0.0f) ctx.Error("_maxHealth must be a number above 0");
  if (!std::isfinite(sleepRefillPerMinute_) || sleepRefillPerMinute_ < 0.0f) {
    ctx.Error("_sleepRefillPerMinute must be a number of at least 0");
  }
}
