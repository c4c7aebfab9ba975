/*
 * Answers a hit in two steps: React changes the object according to the configured type, then the
 * hit is raised on OnHit. Shots and melee hits share React and differ in the HitData they raise
 * and in whether a bullet is passed. Physic depends on the rigid body that Start looks up, so
 * without one it moves nothing, yet the event still goes out.
 */
#include "world/combat/ShotInteraction.h"

#include "engine/data/FieldCodec.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/items/Weapon.h"

namespace {
// The upward part of a Physic reaction's impulse.
constexpr float kUpwardImpulse = 10.0f;
}  // namespace

void ShotInteraction::Fields(engine::FieldVisitor& v) {
  v.Field("_type", type_);
  v.Field("_physicalForceOnHit", physicalForceOnHit_);
}

void ShotInteraction::Start() { rigidbody_ = GetComponent<engine::Rigidbody>(); }

void ShotInteraction::React(engine::Transform* hitPoint, engine::Transform* bullet) {
  switch (type_) {
    case ShotReactionTypes::Destroy:
      if (bullet != nullptr) bullet->sceneObject().SetActive(false);
      sceneObject().SetActive(false);
      break;
    case ShotReactionTypes::Physic: {
      engine::Rigidbody* body = rigidbody_.Get();
      if (body == nullptr) break;
      // A kinematic body is not moved by forces, so this has to come before AddForce.
      body->SetKinematic(false);
      body->SetUseGravity(true);
      const engine::Vec3 from = hitPoint != nullptr ? hitPoint->Position() : transform().Position();
      engine::Vec3 away = body->transform().Position() - from;
      // A zero vector has no direction to normalize; it stays zero and just the upward part acts.
      // Struck 2 units to the left with force 3, away (2, 0, 0) becomes (1, 0, 0) and the impulse
      // is (3, 10, 0).
      away = engine::math::SqrMagnitude(away) > 0.0f ? engine::math::Normalized(away) : engine::Vec3(0.0f);
      body->AddForce(away * physicalForceOnHit_ + engine::Vec3(0.0f, kUpwardImpulse, 0.0f),
                     engine::ForceMode::Impulse);
      body->SetAngularVelocity(body->Velocity());
      break;
    }
    case ShotReactionTypes::PhysicalDestroy:
      break;
  }
}

void ShotInteraction::OnInteraction(const Weapon* weapon, engine::Vec3 shotPosition, engine::Transform* hitPoint,
                                    engine::Transform* bullet, engine::SceneObject* attacker) {
  // The reaction comes first, so with Destroy the object is already switched off when listeners
  // run.
  React(hitPoint, bullet);
  if (OnHit.ListenerCount() > 0) {
    const float damage = weapon != nullptr ? weapon->Damage : 0.0f;
    OnHit.Invoke(HitData::Shot(weapon, damage, shotPosition, hitPoint, bullet, attacker));
  }
}

void ShotInteraction::Hit(float damage, engine::Transform* hitPoint, engine::SceneObject* attacker) {
  React(hitPoint, nullptr);
  if (OnHit.ListenerCount() > 0) OnHit.Invoke(HitData::Melee(damage, hitPoint, attacker));
}
