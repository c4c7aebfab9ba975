/*
 * Accepts a raycast point only inside the mask's world rect; without a UiRect it rejects nothing.
 */
#include "engine/ui/Mask.h"

#include "engine/data/FieldCodec.h"
#include "engine/scene/UiRect.h"

namespace engine {

void Mask::Fields(FieldVisitor& v) {
  v.Field("showMaskGraphic", showMaskGraphic_);
}

bool Mask::IsRaycastLocationValid(const Vec2& screenPoint) const {
  auto* rect = dynamic_cast<UiRect*>(&transform());
  return rect == nullptr || rect->WorldRect().Contains(screenPoint);
}

}  // namespace engine
