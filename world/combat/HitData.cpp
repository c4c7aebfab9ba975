/*
 * Builds the two kinds of hit record, leaving what a kind does not use at its default.
 */
#include "world/combat/HitData.h"

#include <limits>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

HitData HitData::Shot(const ::Weapon* weapon, float damage, engine::Vec3 shotPosition, engine::Transform* hitPoint,
                      engine::Transform* bullet, engine::SceneObject* attacker) {
  HitData hit;
  hit.Weapon = weapon;
  hit.ShotPosition = shotPosition;
  hit.HitPoint = hitPoint;
  hit.Bullet = bullet;
  hit.Attacker = attacker;
  hit.Damage = damage;
  return hit;
}

HitData HitData::Melee(float damage, engine::Transform* hitPoint, engine::SceneObject* attacker) {
  HitData hit;
  // The origin is a place a shot could come from, so an infinite position marks "no muzzle";
  // compute no direction or distance from it.
  hit.ShotPosition = engine::Vec3(-std::numeric_limits<float>::infinity());
  hit.HitPoint = hitPoint;
  hit.Attacker = attacker;
  hit.Damage = damage;
  return hit;
}
