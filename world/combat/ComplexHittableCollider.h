#pragma once

#include <vector>

#include "core/IEventable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "world/breaking/IBreakableObject.h"
#include "world/combat/HittableCollider.h"
#include "world/combat/IHaveHealth.h"
#include "world/combat/IHittable.h"

namespace engine {
class ParticleSystem;
}
class BreakableObjectSettings;

// The whole body of a creature: one health shared by all its parts
// (HittableCollider on it and its children), hit as a whole by shots and
// bites (no part modifier) and, for the player's knife, a breakable target.
// When the shared health reaches 0 every part breaks.
class ComplexHittableCollider : public engine::Component,
                                public IHaveHealth,
                                public IHittable,
                                public IEventable,
                                public IBreakableObject {
 public:
  engine::Event<const HitData&> OnHit;

  const std::vector<engine::Ref<HittableCollider>>& Parts() const { return hittableColliders_; }
  ::Health& SharedHealth();

  // IHaveHealth. Subscribing to the death also makes the parts break on it.
  SubscriptionId SubscribeToDeathEvent(engine::Object* subscriber, std::function<void()> onDeath) override;
  void UnsubscribeToDeathEvent(SubscriptionId id) override;
  float GetNormalizedHealth() const override;
  SubscriptionId SubscribeToHealthChangeEvent(engine::Object* subscriber,
                                              std::function<void(float)> onChange) override;
  void UnsubscribeToHealthChangeEvent(SubscriptionId id) override;

  // IHittable.
  void OnInteraction(const Weapon* weapon, engine::Vec3 shotPosition, engine::Transform* hitPoint,
                     engine::Transform* bullet, engine::SceneObject* attacker) override;
  void Hit(float damage, engine::Transform* hitPoint, engine::SceneObject* attacker) override;
  engine::Event<const HitData&>& OnHitEvent() override { return OnHit; }

  // IBreakableObject (the knife's target): GetHit lowers the shared health
  // without telling the hit's listeners; the player's knife strikes through
  // Hit instead, so the creature learns who struck it.
  BreakableObjectSettings* GetSettings() override { return breakableObjectSettings_.Get(); }
  void GetHit(const engine::Vec3& forcePos, float damage) override;
  bool IsAlive() override { return GetNormalizedHealth() > 0.0f; }
  engine::Transform* GetBreakPoint() override { return &transform(); }
  void InitFocus() override {}
  void ClearFocus() override {}
  engine::SceneObject* GetGameObject() override { return &sceneObject(); }

  void SetEvents() override {}
  // Drops every subscriber of the shared health.
  void ClearEvents() override;

  void Start() override;
  void Fields(engine::FieldVisitor& v);

 private:
  void OnDie();
  void TakeDamage(float damage);

  std::vector<engine::Ref<HittableCollider>> hittableColliders_;
  HittableCollider::HittableSharedData sharedData_;
  engine::Ref<engine::ParticleSystem> hitFx_;
  engine::Ref<BreakableObjectSettings> breakableObjectSettings_;
  // Death subscriptions and their own part-breaking handler, by id.
  std::vector<std::pair<SubscriptionId, SubscriptionId>> deathSubscriptions_;
};
