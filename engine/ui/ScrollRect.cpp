/*
 * Turns drags, wheel scrolls and requested normalized positions into a new anchored position for
 * the content. All of these routes end in MoveContentTo, which applies the axis switches and the
 * clamp, writes the position and reports a change. Rects are compared in world units while
 * anchored positions are in canvas units, so CanvasScale converts between them. A drag relies on
 * OnBeginDrag having stored its start points.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/data/FieldCodec.h"
#include "engine/scene/UiRect.h"

namespace engine {

void ScrollRect::Fields(FieldVisitor& v) {
  v.Field("content", content_);
  v.Field("viewport", viewport_);
  v.Field("horizontal", horizontal_);
  v.Field("vertical", vertical_);
  v.Field("movementType", movement_);
  v.Field("scrollSensitivity", scrollSensitivity_);
}

UiRect* ScrollRect::Viewport() const {
  if (UiRect* v = viewport_.Get()) return v;
  return dynamic_cast<UiRect*>(&transform());
}

// An anchored position is measured in the parent's units, so the parent's scale is preferred to
// the content's own. A scale of 0 becomes 1 because callers divide by the result.
float ScrollRect::CanvasScale() const {
  UiRect* content = content_.Get();
  if (content == nullptr) return 1.0f;
  Transform* parent = content->Parent();
  const float s = parent ? parent->LossyScale().x : content->LossyScale().x;
  return s != 0.0f ? s : 1.0f;
}

Vec2 ScrollRect::NormalizedPosition() const {
  UiRect* content = content_.Get();
  UiRect* view = Viewport();
  if (content == nullptr || view == nullptr) return Vec2(0.0f);
  const Rect c = content->WorldRect();
  const Rect v = view->WorldRect();
  Vec2 out(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    const float range = (axis == 0 ? c.width - v.width : c.height - v.height);
    if (range <= 0.0f) continue;
    // With content from -50 to 250 and a viewport from 0 to 100, range is 200 and the result is 50
    // / 200 = 0.25.
    out[axis] = (v.Min()[axis] - c.Min()[axis]) / range;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(const Vec2& position) {
  UiRect* content = content_.Get();
  UiRect* view = Viewport();
  if (content == nullptr || view == nullptr) return;
  const Rect c = content->WorldRect();
  const Rect v = view->WorldRect();
  Vec2 anchored = content->AnchoredPosition();
  const float scale = CanvasScale();
  for (int axis = 0; axis < 2; ++axis) {
    const float range = (axis == 0 ? c.width - v.width : c.height - v.height);
    if (range <= 0.0f) continue;
    const float wantedMin = v.Min()[axis] - position[axis] * range;
    anchored[axis] += (wantedMin - c.Min()[axis]) / scale;
  }
  MoveContentTo(anchored);
}

void ScrollRect::MoveContentTo(Vec2 anchored) {
  UiRect* content = content_.Get();
  UiRect* view = Viewport();
  if (content == nullptr || view == nullptr) return;
  const Vec2 before = NormalizedPosition();
  const Vec2 old = content->AnchoredPosition();
  // A locked axis keeps its old value but still passes through the clamp below, which can pull it
  // back into range.
  if (!horizontal_) anchored.x = old.x;
  if (!vertical_) anchored.y = old.y;
  if (movement_ == MovementType::Clamped) {
    const Rect c = content->WorldRect();
    const Rect v = view->WorldRect();
    const float scale = CanvasScale();
    for (int axis = 0; axis < 2; ++axis) {
      const float cSize = axis == 0 ? c.width : c.height;
      const float vSize = axis == 0 ? v.width : v.height;
      if (cSize <= vSize) {
        anchored[axis] = old[axis];
        continue;
      }
      // Where the content's lower edge would land, kept in [view max - size, view min].
      const float newMin = c.Min()[axis] + (anchored[axis] - old[axis]) * scale;
      // Content 300 high in a viewport from 0 to 100 may have its lower edge anywhere from -200 to
      // 0.
      const float clampedMin = math::Clamp(newMin, v.Max()[axis] - cSize, v.Min()[axis]);
      anchored[axis] = old[axis] + (clampedMin - c.Min()[axis]) / scale;
    }
  }
  content->SetAnchoredPosition(anchored);
  const Vec2 after = NormalizedPosition();
  // An axis where the content is no larger than the viewport reads 0 before and after, so moving
  // along it alone raises nothing.
  if (after != before) onValueChanged_.Invoke(after);
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
  if (event.button != PointerButton::Left || !IsActiveAndEnabled() || content_.IsNull()) return;
  dragging_ = true;
  // The content follows the finger from where it went down, so the movement
  // that crossed the drag threshold scrolls too.
  pointerStart_ = event.pressPosition;
  contentStart_ = content_->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& event) {
  if (!dragging_ || event.button != PointerButton::Left || !IsActiveAndEnabled()) return;
  // Computed from the drag's start, not summed per frame, so after overshooting a clamped edge the
  // content stays there until the pointer has come back as far.
  MoveContentTo(contentStart_ + (event.position - pointerStart_) / CanvasScale());
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
  if (event.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& event) {
  UiRect* content = content_.Get();
  if (content == nullptr || !IsActiveAndEnabled()) return;
  // Wheel up (positive y) shows what is above: the content moves down.
  Vec2 delta = event.scrollDelta * scrollSensitivity_;
  delta.y = -delta.y;
  MoveContentTo(content->AnchoredPosition() + delta);
}

}  // namespace engine
