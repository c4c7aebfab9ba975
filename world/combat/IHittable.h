#pragma once

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "world/combat/HitData.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class Weapon;

// What attacks and projectiles call on the thing they reached (the player,
// creatures, breakables). Implementations decide what the damage does; both
// calls may come while the target cannot be hurt.
class IHittable {
 public:
  virtual ~IHittable() = default;
  // A projectile fired with `weapon` arrived; `shotPosition` is the muzzle's
  // world position when it was fired, `bullet` the projectile (if any).
  virtual void OnInteraction(const Weapon* weapon, engine::Vec3 shotPosition, engine::Transform* hitPoint,
                             engine::Transform* bullet, engine::SceneObject* attacker) = 0;
  // A melee hit of `damage`.
  virtual void Hit(float damage, engine::Transform* hitPoint, engine::SceneObject* attacker) = 0;
  // Raised with every hit this target takes (subscribe and unsubscribe on it).
  virtual engine::Event<const HitData&>& OnHitEvent() = 0;
};
