/*
 * Decides whether the preview may stand where it is from two separate inputs: the list of
 * colliders its trigger touches and a cached verdict on its tilt. The trigger callbacks edit the
 * list and TestAngle updates the verdict; Condition combines both, and Refresh paints the
 * renderers from it. Nothing here polls by itself, so the owner has to call TestAngle after
 * tilting the preview and Revalidate regularly.
 */
#include "world/building/BuildingDummy.h"

#include <algorithm>

#include "engine/data/FieldCodec.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/PlayerManager.h"
#include "player/bonfire/BonfireWarmZone.h"

namespace {

// At most this many colliders may touch the preview.
constexpr int kMaxTouched = 2;
// Angles read back from a rotation carry float noise; a set angle of exactly
// the limit still passes.
constexpr float kAngleSlack = 1e-3f;

// A tilt of -10 degrees read back as 350 folds to 10 and passes, while 200 stays 200 and fails the
// limit.
float Folded(float degrees) { return degrees > 270.0f ? 360.0f - degrees : degrees; }

}  // namespace

void BuildingDummy::Fields(engine::FieldVisitor& v) {
  v.Field("_meshes", meshes_);
  v.Field("_correctMaterial", correctMaterial_);
  v.Field("_wrongMaterial", wrongMaterial_);
}

void BuildingDummy::Awake() {
  touchedColliders_.clear();
  Refresh();
}

bool BuildingDummy::Counts(const engine::Collider* collider) {
  return collider != nullptr && collider->IsActiveAndEnabled();
}

// Filters at the moment of asking instead of using the list's size, so a collider disabled since
// the last Revalidate is already left out of Condition, though the material waits for the next
// Refresh.
int BuildingDummy::TouchedCount() const {
  return static_cast<int>(std::count_if(touchedColliders_.begin(), touchedColliders_.end(),
                                        [](const engine::Ref<engine::Collider>& c) { return Counts(c.Get()); }));
}

bool BuildingDummy::Condition() const { return TouchedCount() <= kMaxTouched && angleCondition_; }

void BuildingDummy::OnTriggerEnter(engine::Collider& other) {
  engine::SceneObject& object = other.sceneObject();
  if (object.GetComponentInParent<PlayerManager>(true) != nullptr) return;
  if (object.GetComponent<BonfireWarmZone>() != nullptr) return;
  const bool listed = std::any_of(touchedColliders_.begin(), touchedColliders_.end(),
                                  [&other](const engine::Ref<engine::Collider>& c) { return c.Get() == &other; });
  // A second entry for the same collider would use up both allowed places.
  if (!listed) touchedColliders_.emplace_back(&other);
  Refresh();
}

void BuildingDummy::OnTriggerExit(engine::Collider& other) {
  std::erase_if(touchedColliders_, [&other](const engine::Ref<engine::Collider>& c) { return c.Get() == &other; });
  Refresh();
}

void BuildingDummy::Revalidate() {
  // The erase can only shrink the list, so an equal size means nothing was dropped and no repaint
  // is needed.
  const size_t before = touchedColliders_.size();
  std::erase_if(touchedColliders_, [](const engine::Ref<engine::Collider>& c) { return !Counts(c.Get()); });
  if (touchedColliders_.size() != before) Refresh();
}

void BuildingDummy::TestAngle() {
  const engine::Vec3 euler = transform().EulerAngles();
  const bool level = Folded(euler.x) <= MaxGroundAllowedAngle + kAngleSlack &&
                     Folded(euler.z) <= MaxGroundAllowedAngle + kAngleSlack;
  if (level == angleCondition_) return;
  angleCondition_ = level;
  Refresh();
}

void BuildingDummy::Refresh() {
  const std::shared_ptr<engine::Material>& material = Condition() ? correctMaterial_ : wrongMaterial_;
  for (const engine::Ref<engine::Renderer>& ref : meshes_) {
    engine::Renderer* renderer = ref.Get();
    if (renderer == nullptr) continue;
    // Repeats the one material over each slot, so a mesh with three materials changes colour as a
    // whole; a renderer without materials still gets one slot.
    std::vector<std::shared_ptr<engine::Material>> slots(std::max<size_t>(1, renderer->SharedMaterials().size()),
                                                         material);
    renderer->SetSharedMaterials(std::move(slots));
  }
}
