/*
 * Exposes the soft mask's fields and keeps its alpha in range.
 */
#include "engine/ui/SoftMask.h"

#include <cmath>

#include "engine/data/FieldCodec.h"
#include "engine/math/Math.h"
#include "engine/render/SpriteAsset.h"

namespace engine {

void SoftMask::Fields(FieldVisitor& v) {
  Mask::Fields(v);
  v.Field("alpha", alpha_);
  v.Field("sprite", sprite_);
}

void SoftMask::OnFieldsSet(FieldContext&) {
  // Fields hands over the raw member, so the setter's limits are applied here.
  SetAlpha(alpha_);
}

void SoftMask::SetAlpha(float alpha) {
  alpha_ = std::isnan(alpha) ? 0.0f : math::Clamp01(alpha);
}

}  // namespace engine
