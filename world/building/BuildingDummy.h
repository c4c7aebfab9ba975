#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class Renderer;
struct Material;
}  // namespace engine

// The see-through preview of a structure being placed. It may stand where
// its trigger touches at most two colliders (the ground and one more) and
// the ground is level enough: the preview's world X and Z angles, folded
// from above 270 to 360 minus the angle, are both at most
// MaxGroundAllowedAngle. Its renderers show the correct or the wrong
// material accordingly.
//
// What touches it: colliders entering its trigger, once each, but never the
// player's own (anything of the player's hierarchy) nor a bonfire's warm
// zone; a collider that leaves, is disabled, deactivated or destroyed stops
// counting at once, so no lost exit leaves the preview stuck on "wrong".
// The preview's first child is the part that turns (the handler turns it).
class BuildingDummy : public engine::Component {
 public:
  static constexpr float MaxGroundAllowedAngle = 25.0f;

  // Whether the structure may stand here.
  bool Condition() const;
  int TouchedCount() const;
  bool AngleCondition() const { return angleCondition_; }

  // Re-tests the angles (after the handler moved or tilted the preview);
  // the material changes only when the result does.
  void TestAngle();
  // Drops colliders that no longer count and refreshes the material when
  // that changed the result.
  void Revalidate();

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void Fields(engine::FieldVisitor& v);

 private:
  static bool Counts(const engine::Collider* collider);
  void Refresh();

  std::vector<engine::Ref<engine::Renderer>> meshes_;
  std::shared_ptr<engine::Material> correctMaterial_;
  std::shared_ptr<engine::Material> wrongMaterial_;
  std::vector<engine::Ref<engine::Collider>> touchedColliders_;
  bool angleCondition_ = true;
};
