#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace engine {

class UiRect;
class FieldVisitor;

// Inner margins of a layout group, in canvas units.
struct LayoutPadding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

  void Fields(FieldVisitor& v);  // "left", "right", "top", "bottom"
};

// Base of the layout groups: places the active children of its object (those
// with a UI rect and no LayoutElement that ignores layout) inside its rect.
// The UI event system lays every group out before it hit-tests pointers and
// again at the end of each frame, parents before children; Rebuild() lays one
// group out at once. A placed child is anchored to the group's upper left
// corner. Authored fields: "padding", "childAlignment".
class LayoutGroup : public Component {
 public:
  LayoutGroup() : Component(ComponentKind::Passive) {}

  const LayoutPadding& Padding() const { return padding_; }
  void SetPadding(const LayoutPadding& p) { padding_ = p; }
  // Where the children sit when they take less room than the group has.
  TextAnchor ChildAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }

  virtual void Rebuild() = 0;

  void Awake() override;

  void Fields(FieldVisitor& v);

 protected:
  // The children it places, in sibling order; worked out again only when the
  // engine's UI version has moved (children made, freed, moved, shown or
  // hidden, layout elements changed).
  std::vector<UiRect*> LayoutChildren() const;
  UiRect* OwnRect() const;
  // Places `child` along one axis: `offset` from the group's left (x) or top
  // (y) edge, `size` long.
  static void SetChildAlongAxis(UiRect& child, int axis, float offset, float size);
  float PaddingStart(int axis) const { return axis == 0 ? padding_.left : padding_.top; }
  float PaddingTotal(int axis) const {
    return axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
  }

 private:
  LayoutPadding padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  mutable std::vector<UiRect*> children_;
  mutable uint64_t childrenVersion_ = 0;
};

}  // namespace engine
