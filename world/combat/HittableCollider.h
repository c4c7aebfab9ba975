#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "core/IEventable.h"
#include "world/combat/IHittable.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine
class BreakableObjectSettings;
class Health;
class Outline;

// One part of a creature's body (head, flank, leg): a shot or a bite that
// reaches it takes the body's one shared health down by the damage times
// the part's modifier. When the body dies every part stops being alive and
// its ray collider goes.
class HittableCollider : public engine::Component, public IHittable, public IEventable {
 public:
  // The body's shared health, authored with the body (its full "Health").
  struct HittableSharedData {
    float MaxHealth = 1.0f;
    std::shared_ptr<::Health> Health;  // made by the body when it starts

    void Fields(engine::FieldVisitor& v);
  };

  // The part's own saved state.
  struct DamageableData {
    float DamageModifier = 1.0f;
    int HourOfDestroy = 0;

    template <class V>
    static void Fields(V& v) {
      v("DamageModifier", &DamageableData::DamageModifier);
      v("HourOfDestroy", &DamageableData::HourOfDestroy);
    }
  };

  // Authored for parts that may sink later; nothing reads them yet.
  static inline const engine::Vec3 HideDistance{0.0f, -20.0f, 0.0f};
  static constexpr float DelayBeforeHide = 7.0f;
  static constexpr float HideTime = 7.0f;

  engine::Event<const HitData&> OnHit;

  const DamageableData& Data() const { return data_; }
  BreakableObjectSettings* Setting() const { return setting_.Get(); }
  engine::Transform* BreakPoint() const { return breakPoint_.Get(); }
  bool IsAlive() const { return isAlive_; }
  float DamageModifier() const { return damageModifier_; }
  const HittableSharedData& SharedData() const { return sharedData_; }

  void InitializeData(const DamageableData& data, const HittableSharedData& sharedData);
  void SetSharedData(const HittableSharedData& sharedData) { sharedData_ = sharedData; }

  // The shared health drops by the modifier times `damage`; without shared
  // data nothing is taken and an error is logged.
  virtual void GetHit(const engine::Vec3& forcePos, float damage);
  // The body died: no longer alive, its hour recorded, its ray collider off.
  virtual void Break();

  // IHittable.
  void OnInteraction(const Weapon* weapon, engine::Vec3 shotPosition, engine::Transform* hitPoint,
                     engine::Transform* bullet, engine::SceneObject* attacker) override;
  void Hit(float damage, engine::Transform* hitPoint, engine::SceneObject* attacker) override;
  engine::Event<const HitData&>& OnHitEvent() override { return OnHit; }

  void SetEvents() override {}
  void ClearEvents() override {}

  void Start() override;
  void Fields(engine::FieldVisitor& v);

 private:
  float damageModifier_ = 1.0f;
  HittableSharedData sharedData_;
  engine::Ref<engine::Collider> raycastCollider_;
  engine::Ref<BreakableObjectSettings> setting_;
  engine::Ref<engine::ParticleSystem> hitFx_;
  engine::Ref<engine::Transform> breakPoint_;
  DamageableData data_;
  engine::Ref<Outline> outline_;
  engine::Vec3 lastForcePos_{0.0f};
  bool isAlive_ = true;
};
