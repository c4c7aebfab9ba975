#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/EnumNames.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "world/combat/IHittable.h"

namespace engine {
class Rigidbody;
}  // namespace engine

// A thing that reacts to shots and arrows without taking damage (a can to
// knock off, a board to swing, a bottle that vanishes). `_type` says how:
// Physic lets its rigid body go (gravity on) with an impulse away from where
// it was struck (`_physicalForceOnHit`, plus 10 upwards) and a spin; Destroy
// switches its object off (with the bullet's, when one is given);
// PhysicalDestroy does nothing of its own. Every shot or hit is then raised
// on OnHit for whoever listens (a target's counter, the damage sense).
class ShotInteraction : public engine::Component, public IHittable {
 public:
  enum class ShotReactionTypes { Physic = 0, Destroy = 1, PhysicalDestroy = 2 };

  engine::Event<const HitData&> OnHit;

  ShotReactionTypes Type() const { return type_; }

  // IHittable.
  void OnInteraction(const Weapon* weapon, engine::Vec3 shotPosition, engine::Transform* hitPoint,
                     engine::Transform* bullet, engine::SceneObject* attacker) override;
  void Hit(float damage, engine::Transform* hitPoint, engine::SceneObject* attacker) override;
  engine::Event<const HitData&>& OnHitEvent() override { return OnHit; }

  void Start() override;
  void Fields(engine::FieldVisitor& v);

 private:
  void React(engine::Transform* hitPoint, engine::Transform* bullet);

  ShotReactionTypes type_ = ShotReactionTypes::Physic;
  float physicalForceOnHit_ = 1.0f;
  engine::Ref<engine::Rigidbody> rigidbody_;
};

ENGINE_ENUM_NAMES(ShotInteraction::ShotReactionTypes, Physic, Destroy, PhysicalDestroy)
