#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places the children in one row (horizontal) or one column (vertical, from
// the top), `spacing` apart. Along each axis the group may control the
// children's size (preferred size from their LayoutElement, plus a share of
// the spare room when it forces expansion or they are flexible); where it
// does not, a child keeps its own size. Authored fields: the group's,
// "spacing", "childControlWidth", "childControlHeight",
// "childForceExpandWidth", "childForceExpandHeight", "reverseArrangement".
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  bool ChildControlWidth() const { return control_[0]; }
  void SetChildControlWidth(bool v) { control_[0] = v; }
  bool ChildControlHeight() const { return control_[1]; }
  void SetChildControlHeight(bool v) { control_[1] = v; }
  bool ChildForceExpandWidth() const { return expand_[0]; }
  void SetChildForceExpandWidth(bool v) { expand_[0] = v; }
  bool ChildForceExpandHeight() const { return expand_[1]; }
  void SetChildForceExpandHeight(bool v) { expand_[1] = v; }
  bool ReverseArrangement() const { return reverse_; }
  void SetReverseArrangement(bool v) { reverse_ = v; }

  void Rebuild() override;

  void Fields(FieldVisitor& v);

 protected:
  explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}

 private:
  int axis_;
  float spacing_ = 0.0f;
  bool control_[2] = {false, false};
  bool expand_[2] = {true, true};
  bool reverse_ = false;
};

}  // namespace engine
