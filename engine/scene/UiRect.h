#pragma once

#include "engine/scene/Transform.h"

namespace engine {

class FieldVisitor;

// An axis-aligned rectangle in UI units.
struct Rect {
  float x = 0.0f;  // left
  float y = 0.0f;  // bottom
  float width = 0.0f;
  float height = 0.0f;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(const Vec2& p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  bool operator==(const Rect&) const = default;
  void Fields(FieldVisitor& v);  // {"x", "y", "width", "height"}
};

// The transform of a UI element: anchors (fractions of the parent rect),
// pivot (fraction of its own rect), anchored position (pivot relative to the
// anchor reference point) and size delta (size beyond the anchors' span).
// The local position is kept in step with the anchored position: x and y of
// the local position are the pivot's place relative to the parent's pivot.
class UiRect : public Transform {
 public:
  const Vec2& AnchorMin() const { return anchorMin_; }
  const Vec2& AnchorMax() const { return anchorMax_; }
  const Vec2& Pivot() const { return pivot_; }
  const Vec2& AnchoredPosition() const { return anchoredPosition_; }
  const Vec2& SizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(const Vec2& v);
  void SetAnchorMax(const Vec2& v);
  void SetAnchors(const Vec2& min, const Vec2& max);
  void SetPivot(const Vec2& v);
  void SetAnchoredPosition(const Vec2& v);
  void SetSizeDelta(const Vec2& v);

  // Width and height of this rect in its own units.
  Vec2 Size() const;
  // The rect in local space, relative to the pivot (x, y is the lower left).
  Rect LocalRect() const;
  // The rect in world (canvas / screen) units: local rect through the
  // transform, assuming no rotation.
  Rect WorldRect() const;

  // Size of a root UI rect (a canvas): set by the canvas from the screen.
  void SetRootSize(const Vec2& size);

 protected:
  void OnLocalChanged() override;

 private:
  Vec2 ParentSize() const;
  Vec2 ParentPivot() const;
  void SyncLocalPosition();
  void ResyncChildren();

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{0.0f, 0.0f};
  Vec2 sizeDelta_{100.0f, 100.0f};
  bool syncing_ = false;
};

}  // namespace engine
