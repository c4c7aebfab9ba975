#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "player/vision/IContainsLookEffect.h"

// The earlier highlight of a faced object, kept beside Outline but placed on
// nothing: switching it on sets the shader float "_Outline" of every
// renderer's property block (its object's and its children's) to
// `outlineWidth`, switching it off sets it back to 0; the look effects hear
// of both, as with Outline. A second call of either changes nothing.
class OldOutline : public engine::Component {
 public:
  static constexpr const char* kOutlineProperty = "_Outline";

  void EnableOutline();
  void DisableOutline();
  void AddEffect(IContainsLookEffect* effect);
  bool IsEnabled() const { return isEnabled_; }
  float OutlineWidth() const { return outlineWidth_; }

  void Fields(engine::FieldVisitor& v);

 private:
  void SetOutline(float width);

  float outlineWidth_ = 0.25f;
  std::vector<engine::Ref<IContainsLookEffect>> additionalEffectsOnLooking_;
  bool isEnabled_ = false;
};
