/*
 * Takes hits on one body part, scales them and lowers the health the whole body shares. Both
 * IHittable calls go through GetHit before they raise OnHit, so listeners find the health already
 * lowered. The shared data must have arrived through SetSharedData or InitializeData before a hit
 * can count.
 */
#include "world/combat/HittableCollider.h"

#include "core/TimeSystem.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "inventory/items/Weapon.h"
#include "player/health/Health.h"
#include "player/vision/Outline.h"
#include "world/breaking/BreakableObjectSettings.h"

void HittableCollider::HittableSharedData::Fields(engine::FieldVisitor& v) { v.NonZero("Health", MaxHealth); }

void HittableCollider::Fields(engine::FieldVisitor& v) {
  v.Field("_damageModifier", damageModifier_);
  v.Field("_raycastCollider", raycastCollider_);
  v.Field("_setting", setting_);
  v.Field("_hitFx", hitFx_);
  v.Field("_breakPoint", breakPoint_);
}

void HittableCollider::Start() {
  isAlive_ = true;
  // Resets data_ but leaves sharedData_ alone, so health handed out by the body before this part
  // starts is kept, while saved state given to InitializeData has to come after Start.
  data_ = DamageableData{};
  outline_ = GetComponentInChildren<Outline>(true);
}

void HittableCollider::InitializeData(const DamageableData& data, const HittableSharedData& sharedData) {
  data_ = data;
  sharedData_ = sharedData;
}

void HittableCollider::GetHit(const engine::Vec3& forcePos, float damage) {
  lastForcePos_ = forcePos;
  if (!sharedData_.Health) {
    engine::Log::Error("There is not shared data!");
    return;
  }
  // A modifier of 2 turns 10 damage into 20, one of 0.5 turns it into 5.
  sharedData_.Health->DecreaseHealth(damageModifier_ * damage);
  if (engine::ParticleSystem* fx = hitFx_.Get()) fx->Play();
}

void HittableCollider::Break() {
  // The body may call this several times for one death; the guard keeps the first recorded hour.
  if (!isAlive_) return;
  isAlive_ = false;
  const TimeSystem* clock = TimeSystem::Instance();
  data_.HourOfDestroy = clock != nullptr ? clock->GetHoursSinceStart() : 0;
  if (engine::Collider* collider = raycastCollider_.Get()) collider->SetEnabled(false);
}

void HittableCollider::OnInteraction(const Weapon* weapon, engine::Vec3 shotPosition, engine::Transform* hitPoint,
                                     engine::Transform* bullet, engine::SceneObject* attacker) {
  const float damage = weapon != nullptr ? weapon->Damage : 0.0f;
  // Without a hit point the part's own position is taken as the place of the force.
  GetHit(hitPoint != nullptr ? hitPoint->Position() : transform().Position(), damage);
  if (OnHit.ListenerCount() > 0) OnHit.Invoke(HitData::Shot(weapon, damage, shotPosition, hitPoint, bullet, attacker));
}

void HittableCollider::Hit(float damage, engine::Transform* hitPoint, engine::SceneObject* attacker) {
  engine::Log::Info("HittableCollider:OnHit");
  GetHit(hitPoint != nullptr ? hitPoint->Position() : transform().Position(), damage);
  OnHit.Invoke(HitData::Melee(damage, hitPoint, attacker));
}
