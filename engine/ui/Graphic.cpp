/*
 * Holds what the drawn widgets share, working out alpha, rect and canvas from the owning object on
 * each call, with nothing cached.
 */
#include "engine/ui/Graphic.h"

#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Graphic::Fields(FieldVisitor& v) {
  v.Field("color", color_);
  v.Field("raycastTarget", raycastTarget_);
}

void Graphic::SetRendererAlpha(float alpha) {
  rendererAlpha_ = math::Clamp01(alpha);
}

float Graphic::EffectiveAlpha() const {
  // Colour alpha 0.5, renderer alpha 0.5 and a group factor of 1 give 0.25.
  return color_.a * rendererAlpha_ * CanvasGroup::EffectiveAlpha(sceneObject());
}

UiRect* Graphic::Rect() const {
  // Null when the object's transform is not a UiRect; callers must check.
  return dynamic_cast<UiRect*>(&transform());
}

Canvas* Graphic::GetCanvas() const {
  return Canvas::Of(sceneObject());
}

bool Graphic::IsDrawn() const {
  if (!IsActiveAndEnabled()) return false;
  Canvas* canvas = GetCanvas();
  return canvas != nullptr && canvas->IsDrawn();
}

}  // namespace engine
