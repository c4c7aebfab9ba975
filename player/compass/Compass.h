#pragma once

#include <string>
#include <vector>

#include "core/IPausable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Template.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "player/compass/Marker.h"
#include "player/compass/MarkerTypes.h"

namespace engine {
class FieldContext;
class RawImage;
class Transform;
}  // namespace engine

// The HUD's compass strip. The strip is a raw image of a 360-degree texture
// of which half is shown (180 degrees across the strip's width), scrolled by
// the player's yaw. Every marker sits by its place's bearing from the view
// (`_compassUnit` pixels per degree; right of the centre for a place to the
// player's right), pinned at ±`_hideMarkerPosition` once it would leave the
// strip (so places behind the player sit at its edges), and grows and shows
// more the closer the place is: s = 1 - distance / `_maxDistance`, scale and
// alpha clamped to their authored ranges; beyond `_maxDistance` both are at
// their minimum. Distances and bearings are taken in the ground plane (x, z).
//
// Quests, tasks and the tutorial add and remove markers; fixed places mark
// themselves (PredefinedCompassPoint). A marker whose place is destroyed is
// dropped from the compass, its icon with it. The pause stops the updates.
class Compass : public engine::Component, public IPausable {
 public:
  // The compass's position and the tooltip's text.
  static inline engine::Event<engine::Vec3, std::string> OnDescriptionClick;

  // A new marker of `type` for the place `target`, on the strip at once.
  // Null (logged) without a marker template or a strip.
  Marker* CreateMarker(MarkerTypes type, engine::Transform* target);
  // Takes a listed marker off the compass; its icon goes.
  void DeleteQuestMarker(Marker* marker);
  // The strip's tap: asks the tooltip to explain the compass.
  void OnNavigationPanelClick();

  // The strip's and every marker's place for the player's current view.
  void UpdateCompass();

  // The markers on the strip, in the order they were made.
  std::vector<Marker*> Markers() const;
  // The player's yaw the strip shows, degrees in [0, 360).
  float Heading() const;
  float CompassUnit() const { return compassUnit_; }
  float HideMarkerPosition() const { return hideMarkerPosition_; }
  bool IsActive() const { return isActive_; }

  void Start() override;
  void Update() override;
  void Pause() override;
  void Resume() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("OnNavigationPanelClick", &Compass::OnNavigationPanelClick);
  }

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  // The hub's transform and the strip's pixels per degree, once there is a hub.
  bool FindPlayer();
  void PlaceMarker(Marker& marker, const engine::Vec3& player, const engine::Vec2& forward) const;
  void DropDeadMarkers();

  engine::Ref<engine::Template> markerPrefab_;
  engine::Ref<engine::RawImage> compassImage_;
  float anglePanelController_ = 0.0f;
  float maxDistance_ = 100.0f;
  float hideMarkerPosition_ = 300.0f;
  float imageMaxScale_ = 1.0f;
  float imageMinScale_ = 0.5f;
  float imageMaxAlpha_ = 1.0f;
  float imageMinAlpha_ = 0.3f;

  std::vector<engine::Ref<Marker>> questMarkers_;
  engine::Ref<engine::Transform> player_;
  float compassUnit_ = 0.0f;
  bool isActive_ = true;
};
