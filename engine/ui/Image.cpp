#include "engine/ui/Image.h"

#include <cmath>

#include "engine/scene/UiRect.h"

namespace engine {

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::isnan(amount) ? 0.0f : math::Clamp01(amount);
}

void Image::SetNativeSize() {
  UiRect* rect = Rect();
  if (sprite_ == nullptr || rect == nullptr) return;
  rect->SetAnchorMax(rect->AnchorMin());
  rect->SetSizeDelta(sprite_->rectSize);
}

}  // namespace engine
