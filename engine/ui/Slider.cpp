/*
 * Keeps a number within a range and mirrors it in the anchors of the fill and handle. Pointer
 * input becomes a fraction of the track, then a value through SetNormalizedValue, and reaches Set
 * like the code setters. Set cleans the value, moves the visuals and then notifies. Authored
 * values bypass Set: OnFieldsSet cleans them and Awake places the visuals.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/UiRect.h"

namespace engine {

void Slider::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v.Field("minValue", min_);
  v.Field("maxValue", max_);
  v.Field("wholeNumbers", wholeNumbers_);
  v.Field("direction", direction_);
  v.Field("value", value_);
  v.Field("fillRect", fillRect_);
  v.Field("handleRect", handleRect_);
}

void Slider::OnFieldsSet(FieldContext&) {
  value_ = Clean(value_);
}

int Slider::Axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
  return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

float Slider::Clean(float v) const {
  // The bounds may be given in reverse, so they are sorted for the clamp. NaN must be replaced: it
  // never equals itself, so Set would see a change each time.
  const float lo = std::min(min_, max_);
  const float hi = std::max(min_, max_);
  if (std::isnan(v)) v = lo;
  v = math::Clamp(v, lo, hi);
  if (wholeNumbers_) v = std::round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  const float cleaned = Clean(v);
  if (cleaned == value_) {
    // The range may have changed though the value did not: 5 in 0 to 10 sits at 0.5, but in 0 to
    // 20 at 0.25.
    UpdateVisuals();
    return;
  }
  value_ = cleaned;
  UpdateVisuals();
  if (notify) onValueChanged_.Invoke(value_);
}

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
}
void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
}
void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
}
void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}
void Slider::SetValue(float v) {
  Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
  Set(v, false);
}

float Slider::NormalizedValue() const {
  if (min_ == max_) return 0.0f;
  return math::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float t) {
  SetValue(math::LerpUnclamped(min_, max_, math::Clamp01(t)));
}

void Slider::SetFillRect(UiRect* rect) {
  fillRect_.Reset(rect);
  UpdateVisuals();
}
void Slider::SetHandleRect(UiRect* rect) {
  handleRect_.Reset(rect);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const int axis = Axis();
  const float t = NormalizedValue();
  if (UiRect* fill = fillRect_.Get()) {
    Vec2 lo = fill->AnchorMin();
    Vec2 hi = fill->AnchorMax();
    // Only the slider's own axis is touched. Reversed at t = 0.3, the bar spans 0.7 to 1 and the
    // handle sits at 0.7.
    if (Reversed()) {
      lo[axis] = 1.0f - t;
      hi[axis] = 1.0f;
    } else {
      lo[axis] = 0.0f;
      hi[axis] = t;
    }
    fill->SetAnchors(lo, hi);
  }
  if (UiRect* handle = handleRect_.Get()) {
    Vec2 lo = handle->AnchorMin();
    Vec2 hi = handle->AnchorMax();
    lo[axis] = hi[axis] = Reversed() ? 1.0f - t : t;
    handle->SetAnchors(lo, hi);
  }
}

void Slider::SetFromPointer(const PointerEventData& event) {
  // The track: the handle's or the fill's parent rect, else the slider's own.
  UiRect* track = nullptr;
  // Anchors are fractions of the parent's rect, so the pointer is measured against that same rect.
  // The handle is asked first.
  for (UiRect* part : {handleRect_.Get(), fillRect_.Get()}) {
    if (part == nullptr || track != nullptr) continue;
    if (SceneObject* parent = part->sceneObject().Parent()) {
      track = dynamic_cast<UiRect*>(&parent->transform());
    }
  }
  if (track == nullptr) track = dynamic_cast<UiRect*>(&transform());
  if (track == nullptr) return;
  const Rect r = track->WorldRect();
  const int axis = Axis();
  const float size = axis == 0 ? r.width : r.height;
  if (size <= 0.0f) return;
  // On a track from 100 to 300, a pointer at 150 gives 0.25, or 0.75 reversed; beyond the ends
  // SetNormalizedValue clamps.
  float t = (event.position[axis] - r.Min()[axis]) / size;
  if (Reversed()) t = 1.0f - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (event.button == PointerButton::Left && IsInteractable()) SetFromPointer(event);
}

void Slider::OnDrag(PointerEventData& event) {
  if (event.button == PointerButton::Left && IsInteractable()) SetFromPointer(event);
}

void Slider::OnInitializePotentialDrag(PointerEventData& event) {
  event.useDragThreshold = false;
}

}  // namespace engine
