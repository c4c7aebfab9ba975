#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "world/combat/IHittable.h"

namespace engine {
class Collider;
class MeshRenderer;
}  // namespace engine
class WinchHolder;

// One part that holds a winch up (a rope, a bracket): a shot destroys it
// and tells the winch. Melee hits and hit listeners are ignored.
class DestroyableDamageTaker : public engine::Component, public IHittable {
 public:
  // Hides the part and switches its collider off.
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }

  void OnInteraction(const Weapon* weapon, engine::Vec3 shotPosition, engine::Transform* hitPoint,
                     engine::Transform* bullet, engine::SceneObject* attacker) override;
  void Hit(float, engine::Transform*, engine::SceneObject*) override {}
  engine::Event<const HitData&>& OnHitEvent() override { return unused_; }

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<WinchHolder> winch_;
  engine::Ref<engine::Collider> collider_;
  engine::Ref<engine::MeshRenderer> model_;
  engine::Event<const HitData&> unused_;  // never raised
  bool destroyed_ = false;
};
