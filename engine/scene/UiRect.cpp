/*
 * Derives a UI element's size and rectangles from its parent and keeps two descriptions of its
 * place, the local and the anchored position, in agreement. The layout setters store a value,
 * recompute the local position and, where size or pivot may have changed, walk down to the
 * children, whose positions depend on both. A local position written directly travels the other
 * way, through OnLocalChanged, and syncing_ tells the two directions apart.
 */
#include "engine/scene/UiRect.h"

#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Rect::Fields(FieldVisitor& v) {
  v.Field("x", x);
  v.Field("y", y);
  v.Field("width", width);
  v.Field("height", height);
}

Vec2 UiRect::ParentSize() const {
  if (auto* parent = dynamic_cast<UiRect*>(Parent())) return parent->Size();
  return {0.0f, 0.0f};
}

Vec2 UiRect::ParentPivot() const {
  if (auto* parent = dynamic_cast<UiRect*>(Parent())) return parent->Pivot();
  return {0.5f, 0.5f};
}

Vec2 UiRect::Size() const {
  Vec2 parent = ParentSize();
  // A parent width of 200 with anchors 0 to 1 and a size delta of -20 gives 180; equal anchors
  // leave just the size delta.
  return (anchorMax_ - anchorMin_) * parent + sizeDelta_;
}

Rect UiRect::LocalRect() const {
  Vec2 size = Size();
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect UiRect::WorldRect() const {
  Rect local = LocalRect();
  Vec3 a = TransformPoint(Vec3(local.x, local.y, 0.0f));
  Vec3 b = TransformPoint(Vec3(local.x + local.width, local.y + local.height, 0.0f));
  // A negative scale swaps the corners, so min and abs keep the width and height non-negative.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void UiRect::SyncLocalPosition() {
  // Reference point of the anchors relative to the parent's pivot.
  Vec2 parentSize = ParentSize();
  Vec2 parentMin = -ParentPivot() * parentSize;
  // With parent width 200, both pivots' x at 0.5 and anchors 0 to 1, x is -100 + 0.5 * 200 = 0.
  Vec2 anchorRef = parentMin + (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_) * parentSize;
  Vec2 p = anchorRef + anchoredPosition_;
  syncing_ = true;
  SetLocalPosition(Vec3(p.x, p.y, LocalPosition().z));
  syncing_ = false;
}

void UiRect::OnLocalChanged() {
  if (syncing_) return;
  // A direct write of the local position moves the anchored position along.
  Vec2 parentSize = ParentSize();
  Vec2 parentMin = -ParentPivot() * parentSize;
  Vec2 anchorRef = parentMin + (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_) * parentSize;
  anchoredPosition_ = Vec2(LocalPosition()) - anchorRef;
}

void UiRect::ResyncChildren() {
  for (const auto& child : sceneObject().Children()) {
    if (auto* rect = dynamic_cast<UiRect*>(&child->transform())) {
      rect->SyncLocalPosition();
      rect->ResyncChildren();
    }
  }
}

void UiRect::SetAnchorMin(const Vec2& v) {
  anchorMin_ = v;
  SyncLocalPosition();
  ResyncChildren();
}
void UiRect::SetAnchorMax(const Vec2& v) {
  anchorMax_ = v;
  SyncLocalPosition();
  ResyncChildren();
}
void UiRect::SetAnchors(const Vec2& min, const Vec2& max) {
  anchorMin_ = min;
  anchorMax_ = max;
  SyncLocalPosition();
  ResyncChildren();
}
void UiRect::SetPivot(const Vec2& v) {
  pivot_ = v;
  SyncLocalPosition();
  ResyncChildren();
}
void UiRect::SetAnchoredPosition(const Vec2& v) {
  anchoredPosition_ = v;
  // Children depend on this rect's size and pivot, which stay the same here, so they need no
  // resync.
  SyncLocalPosition();
}
void UiRect::SetSizeDelta(const Vec2& v) {
  sizeDelta_ = v;
  SyncLocalPosition();
  ResyncChildren();
}

void UiRect::SetRootSize(const Vec2& size) {
  // Equal anchors span nothing, so Size() returns exactly `size` whatever the parent is.
  anchorMin_ = anchorMax_ = {0.5f, 0.5f};
  sizeDelta_ = size;
  ResyncChildren();
}

}  // namespace engine
