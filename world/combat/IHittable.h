#pragma once

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "world/combat/HitData.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class Weapon;

// Everything a creature's attack, a shot or an arrow can strike.
class IHittable {
 public:
  virtual ~IHittable() = default;
  // A shot or arrow of `weapon` reached this target; `shotPosition` is where
  // the shot started.
  virtual void OnInteraction(const Weapon* weapon, engine::Vec3 shotPosition, engine::Transform* hitPoint,
                             engine::Transform* bullet, engine::SceneObject* attacker) = 0;
  // A melee hit of `damage`.
  virtual void Hit(float damage, engine::Transform* hitPoint, engine::SceneObject* attacker) = 0;
  // Raised with every hit this target takes (subscribe and unsubscribe on it).
  virtual engine::Event<const HitData&>& OnHitEvent() = 0;
};
