#pragma once

#include "engine/scene/Component.h"

namespace engine {

class FieldVisitor;

// What a child of a layout group asks for. Sizes below 0 mean "not set".
// A horizontal or vertical group that controls its children's size gives a
// child its preferred size (else its minimum, else 0) plus a share of the
// spare room by flexible weight. Authored fields: "ignoreLayout",
// "minWidth", "minHeight", "preferredWidth", "preferredHeight",
// "flexibleWidth", "flexibleHeight".
class LayoutElement : public Component {
 public:
  LayoutElement() : Component(ComponentKind::Passive) {}

  bool IgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool v) {
    if (ignoreLayout_ != v) NoteUiChanged();
    ignoreLayout_ = v;
  }
  float MinWidth() const { return minWidth_; }
  void SetMinWidth(float v) { minWidth_ = v; }
  float MinHeight() const { return minHeight_; }
  void SetMinHeight(float v) { minHeight_ = v; }
  float PreferredWidth() const { return preferredWidth_; }
  void SetPreferredWidth(float v) { preferredWidth_ = v; }
  float PreferredHeight() const { return preferredHeight_; }
  void SetPreferredHeight(float v) { preferredHeight_ = v; }
  float FlexibleWidth() const { return flexibleWidth_; }
  void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
  float FlexibleHeight() const { return flexibleHeight_; }
  void SetFlexibleHeight(float v) { flexibleHeight_ = v; }

  float Min(int axis) const { return axis == 0 ? minWidth_ : minHeight_; }
  float Preferred(int axis) const { return axis == 0 ? preferredWidth_ : preferredHeight_; }
  float Flexible(int axis) const { return axis == 0 ? flexibleWidth_ : flexibleHeight_; }

  void Fields(FieldVisitor& v);

 private:
  bool ignoreLayout_ = false;
  float minWidth_ = -1.0f;
  float minHeight_ = -1.0f;
  float preferredWidth_ = -1.0f;
  float preferredHeight_ = -1.0f;
  float flexibleWidth_ = -1.0f;
  float flexibleHeight_ = -1.0f;
};

}  // namespace engine
