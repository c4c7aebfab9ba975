/*
 * Carries an arrow from launch to impact and back to the pool. Two routes detect a hit, the ray
 * sweep in Update and the trigger callback, and both filter with Stops and end in Stick. The flag
 * isFlying_ ties them together: StartFlying sets it, and the first hit or the time limit clears
 * it, so one flight yields at most one hit.
 */
#include "world/combat/Arrow.h"

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/ObjectPool.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/items/Weapon.h"
#include "player/PlayerManager.h"
#include "player/bonfire/BonfireWarmZone.h"
#include "player/health/HealthController.h"
#include "player/vision/OutlineCollectableHandler.h"
#include "world/combat/IHittable.h"

void Arrow::Fields(engine::FieldVisitor& v) {
  v.Field("_flySpeed", flySpeed_);
  v.Field("_despawnTime", despawnTime_);
  v.Field("_maxFlyingTime", maxFlyingTime_);
  v.Field("_flyingAngleChangePerSec", flyingAngleChangePerSec_);
  v.Field("_collider", collider_);
  v.Field("_hitLayers", hitLayers_);
  v.Field("_tipLength", tipLength_);
  v.Field("_additionalAngle", additionalAngle_);
}

// Looks only at the collider's own object, not at its parents. The pass-through kinds are ruled
// out first, even when solid; after them a plain wall stops the arrow, and a trigger does so only
// if it carries an IHittable.
bool Arrow::Stops(const engine::Collider& collider) {
  const engine::SceneObject& o = collider.sceneObject();
  if (o.GetComponent<PlayerManager>() != nullptr || o.GetComponent<HealthController>() != nullptr ||
      o.GetComponent<OutlineCollectableHandler>() != nullptr || o.GetComponent<BonfireWarmZone>() != nullptr) {
    return false;
  }
  // Zones (warmth, sensors, site panels) are not things to stick in.
  return !collider.IsTrigger() || o.GetComponent<IHittable>() != nullptr;
}

void Arrow::StartFlying(engine::Vec3 targetPosition, const Weapon* parentWeapon, engine::SceneObject* attacker) {
  if (isFlying_) return;
  engine::Transform& t = transform();
  // A reused arrow may still hang on what it last struck. Detaching comes before the scale is set,
  // because a local scale of one is the world scale only without a parent.
  t.SetParent(nullptr, true);
  t.LookAt(targetPosition);
  t.SetLocalScale(engine::Vec3(1.0f));
  if (t.ChildCount() > 0) t.GetChild(0)->SetLocalEulerAngles(additionalAngle_);
  if (engine::Collider* collider = collider_.Get()) collider->SetEnabled(true);
  startFlyingPos_ = t.Position();
  flyingStartTime_ = engine::Time::TimeSinceStart();
  // The Ref holds a non-const Weapon, hence the cast.
  parentWeapon_ = const_cast<Weapon*>(parentWeapon);
  attacker_ = attacker;
  isFlying_ = true;
}

void Arrow::Update() {
  if (!isFlying_) return;
  engine::Transform& t = transform();
  const float dt = engine::Time::DeltaTime();
  const engine::Vec3 from = t.Position();
  const engine::Vec3 forward = t.Forward();
  const float step = flySpeed_ * dt;
  // The tip's whole path this frame, nearest first.
  if (step > 0.0f) {
    // Starts at the tip, not the origin, and reaches as far as the arrow moves: at 40 m/s and a
    // frame of 0.02 s that is 0.8 m.
    const engine::Ray path{from + forward * tipLength_, forward};
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(path, step, hitLayers_, engine::QueryTriggers::Collide)) {
      engine::Collider* collider = hit.collider.Get();
      // Takes the next hit instead of giving up, so a warm zone in front of a wall does not hide
      // the wall.
      if (collider == nullptr || collider == collider_.Get() || !Stops(*collider)) continue;
      // Puts the tip, not the origin, on the surface: with a tip length of 0.5 and a hit 10 m
      // along the axis, the origin rests at 9.5.
      t.SetPosition(hit.point - forward * tipLength_);
      Stick(*collider);
      return;
    }
  }
  t.SetPosition(from + forward * step);
  engine::Vec3 angles = t.EulerAngles();
  // Applied after the move, so the path just swept matches the path flown and the new pitch counts
  // from the next frame. At 6 degrees a second, a full 3 s flight turns the arrow by 18.
  angles.x += flyingAngleChangePerSec_ * dt;
  t.SetEulerAngles(angles);
  if (engine::Time::TimeSinceStart() - flyingStartTime_ > maxFlyingTime_) {
    isFlying_ = false;
    Destroy();
  }
}

void Arrow::OnTriggerEnter(engine::Collider& other) {
  if (!isFlying_ || &other == collider_.Get() || !Stops(other)) return;
  Stick(other);
}

void Arrow::Stick(engine::Collider& collider) {
  engine::Log::Info(collider.sceneObject().Name());
  // Cleared before the target and the OnHit listeners run, so a further trigger callback during
  // them is ignored.
  isFlying_ = false;
  if (engine::Collider* own = collider_.Get()) own->SetEnabled(false);
  engine::Transform& t = transform();
  t.SetParent(&collider.transform(), true);
  engine::SceneObject& target = collider.sceneObject();
  if (IHittable* hittable = target.GetComponent<IHittable>()) {
    // The target gets the point the shot started from, while the place of impact can be read from
    // the arrow's transform. The reaction may destroy the target and the arrow attached to it,
    // which is why the arrow's life is checked below.
    hittable->OnInteraction(parentWeapon_.Get(), startFlyingPos_, &t, nullptr, attacker_.Get());
  }
  OnHit.Invoke(t.Position());
  // The pool's own timer brings it back even when what it stuck in was
  // switched off meanwhile; destroyed with it, nothing is left to bring.
  if (sceneObject().IsAlive()) {
    if (engine::ObjectPool* pool = engine::ObjectPool::Find(); pool != nullptr && pool->IsFromPool(sceneObject())) {
      pool->Despawn(sceneObject(), despawnTime_);
    } else {
      // The name has to match the one registered in DeclareCalls.
      CallLater("Destroy", despawnTime_);
    }
  }
}

void Arrow::Destroy() {
  isFlying_ = false;
  if (engine::Collider* collider = collider_.Get()) collider->SetEnabled(false);
  if (engine::ObjectPool* pool = engine::ObjectPool::Find()) pool->Despawn(sceneObject());
}
