#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class Weapon;

// One hit, as its target tells its listeners: a shot of a weapon (with where
// it started and the projectile) or a melee hit (no weapon, no bullet, the
// shot position at minus infinity on every axis).
struct HitData {
  const ::Weapon* Weapon = nullptr;
  engine::Vec3 ShotPosition{0.0f};
  engine::Ref<engine::Transform> HitPoint;
  engine::Ref<engine::Transform> Bullet;
  engine::Ref<engine::SceneObject> Attacker;
  float Damage = 0.0f;

  // A shot of `weapon` dealing `damage`, fired from `shotPosition`.
  static HitData Shot(const ::Weapon* weapon, float damage, engine::Vec3 shotPosition,
                      engine::Transform* hitPoint, engine::Transform* bullet, engine::SceneObject* attacker);
  // A melee hit: no weapon, no bullet, the shot position at minus infinity.
  static HitData Melee(float damage, engine::Transform* hitPoint, engine::SceneObject* attacker);
};
