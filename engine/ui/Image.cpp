/*
 * Passes the image settings to the visitor after the base graphic's, and keeps the fill amount in
 * range on both the authored and the code path.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/data/FieldCodec.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/UiRect.h"

namespace engine {

void Image::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v.Field("sprite", sprite_);
  v.Field("type", type_);
  v.Field("fillMethod", fillMethod_);
  v.Field("fillOrigin", fillOrigin_);
  v.Field("fillClockwise", fillClockwise_);
  v.Field("fillAmount", fillAmount_);
  v.Field("preserveAspect", preserveAspect_);
}

void Image::OnFieldsSet(FieldContext&) {
  // Fields writes the member directly, bypassing the setter's clamp.
  SetFillAmount(fillAmount_);
}

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::isnan(amount) ? 0.0f : math::Clamp01(amount);
}

void Image::SetNativeSize() {
  UiRect* rect = Rect();
  if (sprite_ == nullptr || rect == nullptr) return;
  // With both anchors at one point, the size delta is the whole size.
  rect->SetAnchorMax(rect->AnchorMin());
  rect->SetSizeDelta(sprite_->rectSize);
}

}  // namespace engine
