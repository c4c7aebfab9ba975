/*
 * Scrolls the compass strip with the player's yaw and places, sizes and fades each marker by the
 * bearing and distance of its target. UpdateCompass does the whole pass: it drops markers without
 * a target, makes sure the player is known, moves the strip and then calls PlaceMarker for the
 * rest. Update runs it while isActive_ is set, and CreateMarker runs it directly, even during a
 * pause. questMarkers_ is the list these methods share.
 */
#include "player/compass/Compass.h"

#include <algorithm>
#include <cmath>

#include "core/LocalizationIDs.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"
#include "engine/data/Instantiate.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "player/PlayerManager.h"
#include "player/compass/Marker.h"

namespace {

// The strip spans half a turn.
constexpr float kStripDegrees = 180.0f;
constexpr float kShownShare = 0.5f;

// Null when the component does not sit on a UI rectangle; callers check for that.
engine::UiRect* RectOf(engine::Component& c) { return dynamic_cast<engine::UiRect*>(&c.transform()); }

// Degrees from `from` to `to` in the ground plane, counter-clockwise
// positive, -180..180.
float SignedAngle(const engine::Vec2& from, const engine::Vec2& to) {
  // atan2 needs only the ratio of the two products, so neither vector has to be normalised. A view
  // tilted up or down shortens the ground-plane forward without changing the angle.
  const float cross = from.x * to.y - from.y * to.x;
  const float dot = from.x * to.x + from.y * to.y;
  return std::atan2(cross, dot) * engine::math::kRad2Deg;
}

}  // namespace

void Compass::Fields(engine::FieldVisitor& v) {
  v.Field("_markerPrefab", markerPrefab_);
  v.Field("_compassImage", compassImage_);
  v.Field("_anglePanelController", anglePanelController_);
  v.NonZero("_maxDistance", maxDistance_);
  v.Field("_hideMarkerPosition", hideMarkerPosition_);
  v.Field("_imageMaxScale", imageMaxScale_);
  v.Field("_imageMinScale", imageMinScale_);
  v.Field("_imageMaxAlpha", imageMaxAlpha_);
  v.Field("_imageMinAlpha", imageMinAlpha_);
}

void Compass::OnFieldsSet(engine::FieldContext& ctx) {
  if (maxDistance_ < 0.0f) ctx.ErrorAt("_maxDistance", "is positive");
  if (hideMarkerPosition_ < 0.0f) ctx.ErrorAt("_hideMarkerPosition", "is not negative");
  if (imageMinScale_ > imageMaxScale_) ctx.ErrorAt("_imageMinScale", "is at most _imageMaxScale");
  if (imageMinAlpha_ > imageMaxAlpha_) ctx.ErrorAt("_imageMinAlpha", "is at most _imageMaxAlpha");
}

void Compass::Start() { FindPlayer(); }

bool Compass::FindPlayer() {
  // Once the player is found the method ends here, so the strip is measured in the same call that
  // finds him and compassUnit_ is then kept. A strip 720 wide gives 4 units per degree.
  if (player_) return true;
  PlayerManager* hub = PlayerManager::Instance();
  if (hub == nullptr) return false;
  player_ = &hub->transform();
  const engine::RawImage* strip = compassImage_.Get();
  engine::UiRect* rect = strip != nullptr ? RectOf(const_cast<engine::RawImage&>(*strip)) : nullptr;
  compassUnit_ = rect != nullptr ? rect->Size().x / kStripDegrees : 0.0f;
  return true;
}

void Compass::Update() {
  if (isActive_) UpdateCompass();
}

void Compass::Pause() { isActive_ = false; }
void Compass::Resume() { isActive_ = true; }

float Compass::Heading() const {
  const engine::Transform* player = player_.Get();
  return player != nullptr ? player->LocalEulerAngles().y : 0.0f;
}

Marker* Compass::CreateMarker(MarkerTypes type, engine::Transform* target) {
  engine::RawImage* strip = compassImage_.Get();
  if (!markerPrefab_ || strip == nullptr) {
    engine::Log::Error("The compass cannot mark a place: it has no marker template or no strip");
    return nullptr;
  }
  engine::SceneObject* copy = engine::Instantiate(markerPrefab_, &strip->transform());
  Marker* marker = copy != nullptr ? copy->GetComponent<Marker>() : nullptr;
  if (marker == nullptr) {
    engine::Log::Error("The compass's marker template has no Marker");
    if (copy != nullptr) engine::Destroy(copy);
    return nullptr;
  }
  // The target has to be a live transform: the UpdateCompass call below drops and destroys markers
  // that have none.
  marker->Init(type, target);
  questMarkers_.emplace_back(marker);
  UpdateCompass();
  return marker;
}

void Compass::DeleteQuestMarker(Marker* marker) {
  if (marker == nullptr) return;
  // A marker that is not in the list is left untouched, so only icons made by this compass are
  // destroyed here.
  const auto it = std::find_if(questMarkers_.begin(), questMarkers_.end(),
                               [marker](const engine::Ref<Marker>& m) { return m.Get() == marker; });
  if (it == questMarkers_.end()) return;
  questMarkers_.erase(it);
  // Hides the icon at once, whenever the destruction itself takes effect.
  marker->sceneObject().SetActive(false);
  engine::Destroy(&marker->sceneObject());
}

std::vector<Marker*> Compass::Markers() const {
  std::vector<Marker*> out;
  for (const engine::Ref<Marker>& ref : questMarkers_) {
    if (Marker* marker = ref.Get()) out.push_back(marker);
  }
  return out;
}

void Compass::OnNavigationPanelClick() {
  // Without a listener the text is not even looked up.
  if (!OnDescriptionClick.HasListeners()) return;
  OnDescriptionClick.Invoke(transform().Position(), Localize(LocalizationIDs::Description_Compass));
}

void Compass::DropDeadMarkers() {
  // The predicate also acts: it destroys the icon of a marker whose target is gone before
  // reporting it for removal. What stays in the list has both a marker and a target, which lets
  // UpdateCompass dereference the references unchecked.
  std::erase_if(questMarkers_, [](const engine::Ref<Marker>& ref) {
    Marker* marker = ref.Get();
    if (marker == nullptr) return true;
    if (marker->Target() != nullptr) return false;
    marker->sceneObject().SetActive(false);
    engine::Destroy(&marker->sceneObject());
    return true;
  });
}

void Compass::UpdateCompass() {
  // Comes before the player check, so that dead markers go even while there is no player.
  DropDeadMarkers();
  if (!FindPlayer()) return;
  const engine::Transform& player = *player_;
  if (engine::RawImage* strip = compassImage_.Get()) {
    const float heading = player.LocalEulerAngles().y;
    // A full turn is one texture width: at a heading of 90 the window starts 0.25 further along,
    // on top of the authored offset.
    strip->SetUvRect(engine::Rect{anglePanelController_ + heading / 360.0f, 0.0f, kShownShare, 1.0f});
  }
  const engine::Vec3 position = player.Position();
  const engine::Vec3 forward3 = player.Forward();
  const engine::Vec2 forward(forward3.x, forward3.z);
  for (const engine::Ref<Marker>& ref : questMarkers_) PlaceMarker(*ref, position, forward);
}

void Compass::PlaceMarker(Marker& marker, const engine::Vec3& player, const engine::Vec2& forward) const {
  const engine::Vec2 target = marker.Position();
  const engine::Vec2 toTarget(target.x - player.x, target.y - player.z);
  // Measured from the target to the view, which makes the right side positive: a forward of (0, 1)
  // and a target at (1, 0) give +90.
  const float angle = SignedAngle(toTarget, forward);
  // At 4 units per degree and a limit of 300, a bearing of 45 lands at 180, while 90 would be 360
  // and is held at 300.
  const float x = std::clamp(angle * compassUnit_, -hideMarkerPosition_, hideMarkerPosition_);
  if (engine::UiRect* rect = RectOf(marker)) rect->SetAnchoredPosition(engine::Vec2(x, 0.0f));

  const float distance = std::sqrt(toTarget.x * toTarget.x + toTarget.y * toTarget.y);
  float scale = imageMinScale_;
  float alpha = imageMinAlpha_;
  if (distance <= maxDistance_) {
    // With a maximum of 100, a distance of 25 gives 0.75 for both values. At 80 it gives 0.2,
    // which the default ranges lift to a scale of 0.5 and an alpha of 0.3.
    const float s = 1.0f - distance / maxDistance_;
    scale = std::clamp(s, imageMinScale_, imageMaxScale_);
    alpha = std::clamp(s, imageMinAlpha_, imageMaxAlpha_);
  }
  marker.transform().SetLocalScale(engine::Vec3(scale, scale, 1.0f));
  if (engine::Image* icon = marker.Image()) icon->SetColor(engine::Color(1.0f, 1.0f, 1.0f, alpha));
}
