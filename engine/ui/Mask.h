#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Clips its children to its rect: they are drawn, and hit by pointers, only
// inside it (the viewport of a scroll view). The object's own graphic is
// drawn only when asked.
class Mask : public Component, public IRaycastFilter {
 public:
  Mask() : Component(ComponentKind::Passive) {}
  bool ShowMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }
  bool IsRaycastLocationValid(const Vec2& screenPoint) const override;

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine
