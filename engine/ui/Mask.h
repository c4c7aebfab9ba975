#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class FieldVisitor;

// Clips its children to its rect: they are drawn, and hit by pointers, only
// inside it (the viewport of a scroll view). The object's own graphic is
// drawn only when asked. Authored field: "showMaskGraphic".
class Mask : public Component, public IRaycastFilter {
 public:
  Mask() : Component(ComponentKind::Passive) {}
  bool ShowMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }
  bool IsRaycastLocationValid(const Vec2& screenPoint) const override;

  void Fields(FieldVisitor& v);

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine
