/*
 * Gathers the hits on a creature's body into one Health object and passes that object's events on
 * to those who watch the creature. Start hands the shared data to the parts, so a hit on a part
 * and a hit on the whole lower the same number. Each death subscription brings a second handler
 * that breaks the parts, and the two are kept as a pair so that they are undone together.
 */
#include "world/combat/ComplexHittableCollider.h"

#include <algorithm>

#include "engine/data/FieldCodec.h"
#include "engine/render/ParticleSystem.h"
#include "inventory/items/Weapon.h"
#include "player/health/Health.h"
#include "world/breaking/BreakableObjectSettings.h"

void ComplexHittableCollider::Fields(engine::FieldVisitor& v) {
  v.Field("_sharedData", sharedData_);
  v.Field("_hitFx", hitFx_);
  v.Field("_breakableObjectSettings", breakableObjectSettings_);
}

::Health& ComplexHittableCollider::SharedHealth() {
  // Made at first use, so subscribers may come before Start; later calls return the same object,
  // and MaxHealth is not read again.
  if (!sharedData_.Health) sharedData_.Health = std::make_shared<::Health>(sharedData_.MaxHealth);
  return *sharedData_.Health;
}

void ComplexHittableCollider::Start() {
  // Has to come before the loop: the parts copy the shared pointer, and a copy of an empty one
  // would leave them without health.
  SharedHealth().Resume();
  hittableColliders_.clear();
  for (HittableCollider* part : GetComponentsInChildren<HittableCollider>(true)) {
    part->SetSharedData(sharedData_);
    hittableColliders_.emplace_back(part);
  }
}

IHaveHealth::SubscriptionId ComplexHittableCollider::SubscribeToDeathEvent(engine::Object* subscriber,
                                                                          std::function<void()> onDeath) {
  const SubscriptionId id = SharedHealth().OnDie.Listen(subscriber, std::move(onDeath));
  // Added once per subscription, so with two subscribers OnDie runs twice; HittableCollider::Break
  // ignores the second call.
  const SubscriptionId own = SharedHealth().OnDie.Listen(this, [this] { OnDie(); });
  deathSubscriptions_.emplace_back(id, own);
  return id;
}

void ComplexHittableCollider::UnsubscribeToDeathEvent(SubscriptionId id) {
  auto it = std::find_if(deathSubscriptions_.begin(), deathSubscriptions_.end(),
                         [id](const auto& p) { return p.first == id; });
  // An id that is unknown or already undone changes nothing.
  if (it == deathSubscriptions_.end()) return;
  SharedHealth().OnDie.Remove(it->first);
  SharedHealth().OnDie.Remove(it->second);
  deathSubscriptions_.erase(it);
}

float ComplexHittableCollider::GetNormalizedHealth() const {
  // Being const, this does not create the health; a body that has none yet counts as full.
  return sharedData_.Health ? sharedData_.Health->RelativeHealth() : 1.0f;
}

IHaveHealth::SubscriptionId ComplexHittableCollider::SubscribeToHealthChangeEvent(
    engine::Object* subscriber, std::function<void(float)> onChange) {
  return SharedHealth().OnChange.Listen(subscriber, std::move(onChange));
}

void ComplexHittableCollider::UnsubscribeToHealthChangeEvent(SubscriptionId id) {
  SharedHealth().OnChange.Remove(id);
}

void ComplexHittableCollider::OnDie() {
  for (const engine::Ref<HittableCollider>& part : hittableColliders_) {
    if (HittableCollider* p = part.Get()) p->Break();
  }
}

void ComplexHittableCollider::TakeDamage(float damage) {
  SharedHealth().DecreaseHealth(damage);
  if (engine::ParticleSystem* fx = hitFx_.Get()) fx->Play();
}

void ComplexHittableCollider::OnInteraction(const Weapon* weapon, engine::Vec3 shotPosition,
                                            engine::Transform* hitPoint, engine::Transform* bullet,
                                            engine::SceneObject* attacker) {
  const float damage = weapon != nullptr ? weapon->Damage : 0.0f;
  // Damage comes first, so OnHit listeners read the lowered health; a null weapon deals 0 but
  // still raises the event.
  TakeDamage(damage);
  OnHit.Invoke(HitData::Shot(weapon, damage, shotPosition, hitPoint, bullet, attacker));
}

void ComplexHittableCollider::Hit(float damage, engine::Transform* hitPoint, engine::SceneObject* attacker) {
  TakeDamage(damage);
  OnHit.Invoke(HitData::Melee(damage, hitPoint, attacker));
}

void ComplexHittableCollider::GetHit(const engine::Vec3&, float damage) { TakeDamage(damage); }

void ComplexHittableCollider::ClearEvents() {
  SharedHealth().ClearEvents();
  // The pairs name handlers that were just dropped, so a later unsubscribe by an old id finds
  // nothing and returns.
  deathSubscriptions_.clear();
}
