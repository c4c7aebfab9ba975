/*
 * Turns a held pointer into a direction of length 0 to 1 and decides on release whether autorun
 * starts. Pointer events set isPressed_ and the tracked position; Refresh, run by Update or by the
 * first axis read of a frame, computes input_ and moves the handle. It also leaves the unlimited
 * offset in lastUnhandledInput_, which OnPointerUp compares with the autorun distances. Start has
 * to come first, as it finds the canvas Refresh needs.
 */
#include "player/controls/Joystick.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

// While the drag has gone this share of the autorun distance up, the icon
// shows that letting go would start autorun.
constexpr float kAutorunHintShare = 0.7f;

const engine::Vec2 kCentre{0.5f, 0.5f};

}  // namespace

void Joystick::Fields(engine::FieldVisitor& v) {
  v.Field("_autorunDistanceIcon", autorunDistanceIcon_);
  v.Field("_autorunEnabledIcon", autorunEnabledIcon_);
  v.Field("_pcAutorunHint", pcAutorunHint_);
  v.Field("handleRange", handleRange_);
  v.Field("deadZone", deadZone_);
  v.Field("axisOptions", axisOptions_);
  v.Field("snapX", snapX_);
  v.Field("snapY", snapY_);
  v.Field("background", background_);
  v.Field("handle", handle_);
  v.Field("_autorunDistance", autorunDistance_);
}

void Joystick::Start() {
  handleRange_ = std::fabs(handleRange_);
  deadZone_ = std::fabs(deadZone_);
  baseRect_ = dynamic_cast<engine::UiRect*>(&transform());
  controlCanvas_ = GetComponentInParent<engine::Canvas>(true);
  if (!controlCanvas_) engine::Log::Error("The Joystick is not placed inside a canvas");
  if (engine::UiRect* background = background_.Get()) background->SetPivot(kCentre);
  if (engine::UiRect* handle = handle_.Get()) {
    // Anchors and pivot in the middle make the anchored position an offset from the centre, which
    // is what SetHandlePosition is given.
    handle->SetAnchors(kCentre, kCentre);
    handle->SetPivot(kCentre);
    handle->SetAnchoredPosition(engine::Vec2(0.0f, 0.0f));
  }
  controlCamera_ = nullptr;
  if (engine::Canvas* canvas = controlCanvas_.Get()) {
    // The camera is kept for this render mode only; its absence tells Refresh to take the centre
    // from the world rectangle instead.
    if (canvas->GetRenderMode() == engine::Canvas::RenderMode::ScreenSpaceCamera) {
      controlCamera_ = canvas->WorldCamera();
    }
  }
}

void Joystick::Update() { Refresh(); }

void Joystick::Refresh() {
  const long long frame = engine::Time::FrameCount();
  if (refreshedFrame_ == frame) return;
  refreshedFrame_ = frame;
  // Nothing to recompute when released: OnPointerUp has already set input_ to zero.
  if (!isPressed_) return;
  engine::UiRect* background = background_.Get();
  engine::Canvas* canvas = controlCanvas_.Get();
  if (background == nullptr || canvas == nullptr) return;

  touchDistance_ = pointer_.Step();
  const engine::Vec2 centre = background->WorldRect().Center();
  if (engine::Camera* camera = controlCamera_.Get()) {
    const engine::Vec3 screen = camera->WorldToScreenPoint(background->Position());
    currentPosition_ = engine::Vec2(screen.x, screen.y);
  } else {
    currentPosition_ = centre;
  }
  radius_ = background->Size() * 0.5f;
  // The radius is in canvas units and the pointer in pixels, hence the scale factor. A background
  // 200 wide at a factor of 2 gives 200 pixels, so a pointer 100 pixels right of the centre reads
  // 0.5.
  const engine::Vec2 scaled = radius_ * canvas->ScaleFactor();
  input_ = engine::Vec2(scaled.x != 0.0f ? (pointer_.Old().x - currentPosition_.x) / scaled.x : 0.0f,
                        scaled.y != 0.0f ? (pointer_.Old().y - currentPosition_.y) / scaled.y : 0.0f);
  // Kept before the axis limit, dead zone and length cap, so it can exceed 1 when the finger goes
  // past the rim; the autorun checks rely on that.
  lastUnhandledInput_ = input_;
  if (axisOptions_ == AxisOptions::Horizontal) input_.y = 0.0f;
  if (axisOptions_ == AxisOptions::Vertical) input_.x = 0.0f;

  const float length = glm::length(input_);
  if (length > deadZone_) {
    // Shortens the vector but keeps its direction: (3, 4) has length 5 and becomes (0.6, 0.8).
    // Input just above the dead zone is not rescaled, so it starts at about the dead zone's
    // length.
    if (length > 1.0f) input_ /= length;
  } else {
    input_ = engine::Vec2(0.0f, 0.0f);
  }
  SetHandlePosition(input_ * radius_ * handleRange_);

  // With an autorunDistance_.y of 2 the icon appears above 1.4, whereas the release in OnPointerUp
  // needs more than 2.
  SetAutorunDistanceIconVisible(isAutorunAvailable_ &&
                                std::fabs(lastUnhandledInput_.x) <= autorunDistance_.x &&
                                lastUnhandledInput_.y > kAutorunHintShare * autorunDistance_.y);
}

float Joystick::Horizontal() {
  // A reader that comes before Update still gets this frame's value.
  Refresh();
  return snapX_ ? SnapFloat(input_.x) : input_.x;
}

float Joystick::Vertical() {
  Refresh();
  return snapY_ ? SnapFloat(input_.y) : input_.y;
}

float Joystick::SnapFloat(float value) const {
  // Input inside the dead zone is already exactly 0 and stays so; anything else becomes a full
  // step, for example -0.3 turns into -1.
  if (value == 0.0f) return 0.0f;
  return value > 0.0f ? 1.0f : -1.0f;
}

void Joystick::DisableAutorun() {
  isAutorun_ = false;
  SetAutorunIconVisible(false);
}

void Joystick::OnPointerDown(engine::PointerEventData& event) {
  isPressed_ = true;
  pointer_.Press(event.pointerId, event.position);
  SetAutorunDistanceIconVisible(false);
  SetAutorunIconVisible(false);
  isAutorun_ = false;  // touching the joystick cancels autorun
}

void Joystick::OnPointerUp(engine::PointerEventData& event) {
  // A release that ends no drag (a second one, from hiding the joystick)
  // must not apply the last drag's autorun rule again.
  if (!isPressed_) return;
  isPressed_ = false;
  pointer_.Press(event.pointerId, event.position);
  SetAutorunDistanceIconVisible(false);
  // Judged by the offset of the last Refresh, not by the position of the release.
  if (lastUnhandledInput_.y > autorunDistance_.y &&
      std::fabs(lastUnhandledInput_.x) < autorunDistance_.x && isAutorunAvailable_) {
    isAutorun_ = true;
    SetAutorunIconVisible(true);
    // Raised after the flag and icon are set, so listeners find autorun already on.
    OnEnableAutorun.Invoke();
  }
  // Refresh skips a released stick, so the input and the handle have to be brought back to the
  // centre here.
  input_ = engine::Vec2(0.0f, 0.0f);
  SetHandlePosition(engine::Vec2(0.0f, 0.0f));
  touchDistance_ = engine::Vec2(0.0f, 0.0f);
}

void Joystick::SetAutorunDistanceIconVisible(bool visible) {
  if (engine::SceneObject* icon = autorunDistanceIcon_.Get()) {
    // Refresh calls this every frame of a drag, so the object is switched only when its state
    // changes.
    if (icon->ActiveSelf() != visible) icon->SetActive(visible);
  }
}

void Joystick::SetAutorunIconVisible(bool visible) {
  if (engine::Image* icon = autorunEnabledIcon_.Get()) icon->SetEnabled(visible);
}

void Joystick::SetHandlePosition(const engine::Vec2& position) {
  if (engine::UiRect* handle = handle_.Get()) handle->SetAnchoredPosition(position);
}
