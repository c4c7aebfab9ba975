#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine
class Weapon;

// The bow's arrow, taken from the object pool for each shot. Launched, it
// flies straight along its forward axis at `_flySpeed` m/s, its pitch
// dropping by `_flyingAngleChangePerSec` degrees a second, and goes back to
// the pool after `_maxFlyingTime` seconds in the air. It sticks in the first
// thing it reaches: it becomes a child of that collider's object (keeping its
// world placement), hands the hit to the object's IHittable with its bow and
// attacker, announces OnHit and goes back to the pool `_despawnTime` seconds
// later.
//
// Each frame it sweeps the whole path from its last to its new position
// (colliders on `_hitLayers`, triggers included), so neither a fast arrow nor
// a long frame passes through thin colliders; its own trigger collider also
// catches things that move into it. It flies through the player (his hub, his
// health and the glow sphere of his pick-ups), bonfires' warm zones and
// triggers that carry nothing hittable.
//
// An arrow destroyed with the body it stuck in is simply gone: the pool hands
// out live copies only, and its pending return is dropped with it.
class Arrow : public engine::Component {
 public:
  // Where an arrow struck (world position).
  static inline engine::Event<engine::Vec3> OnHit;

  // Ignored while flying. Detached and turned to look at `targetPosition`,
  // scale one, its model (first child) at `_additionalAngle`, collider on.
  void StartFlying(engine::Vec3 targetPosition, const Weapon* parentWeapon, engine::SceneObject* attacker);
  // Collider off and back to the object pool.
  void Destroy();

  bool IsFlying() const { return isFlying_; }
  const Weapon* ParentWeapon() const { return parentWeapon_.Get(); }
  engine::SceneObject* Attacker() const { return attacker_.Get(); }
  float FlySpeed() const { return flySpeed_; }
  float DespawnTime() const { return despawnTime_; }
  float MaxFlyingTime() const { return maxFlyingTime_; }
  // Whether an arrow in flight sticks in `collider` (false for what it flies
  // through).
  static bool Stops(const engine::Collider& collider);

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& c) { c.Add("Destroy", &Arrow::Destroy); }

 private:
  // Stops in `collider` where it is now.
  void Stick(engine::Collider& collider);

  float flySpeed_ = 40.0f;
  float despawnTime_ = 10.0f;
  float maxFlyingTime_ = 3.0f;
  float flyingAngleChangePerSec_ = 6.0f;
  engine::Ref<engine::Collider> collider_;
  // The layers the sweep looks on (every layer by default).
  int hitLayers_ = -1;
  // Metres from the arrow's origin to its tip, along its forward axis.
  float tipLength_ = 0.0f;

  engine::Vec3 additionalAngle_{90.0f, 0.0f, 0.0f};
  engine::Vec3 startFlyingPos_{0.0f};
  double flyingStartTime_ = 0.0;
  bool isFlying_ = false;
  engine::Ref<Weapon> parentWeapon_;
  engine::Ref<engine::SceneObject> attacker_;
};
