/*
 * Switches a highlight by writing one shader float to all renderers under the object, then tells
 * the look effects. Both switches go through SetOutline, and isEnabled_ keeps each start paired
 * with one finish.
 */
#include "player/vision/OldOutline.h"

#include "engine/data/FieldCodec.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void OldOutline::Fields(engine::FieldVisitor& v) {
  v.Field("outlineWidth", outlineWidth_);
  v.Field("_additionalEffectsOnLooking", additionalEffectsOnLooking_);
}

void OldOutline::SetOutline(float width) {
  for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) {
    // The block is read, changed and written back, so its other values survive.
    engine::MaterialPropertyBlock block = renderer->PropertyBlock();
    block.SetFloat(kOutlineProperty, width);
    renderer->SetPropertyBlock(block);
  }
}

void OldOutline::EnableOutline() {
  if (isEnabled_) return;
  // Set before the effects run, so an effect that calls back in here returns at once.
  isEnabled_ = true;
  SetOutline(outlineWidth_);
  for (const auto& effect : additionalEffectsOnLooking_) {
    if (IContainsLookEffect* e = effect.Get()) e->OnStartLook();
  }
}

void OldOutline::DisableOutline() {
  if (!isEnabled_) return;
  isEnabled_ = false;
  SetOutline(0.0f);
  for (const auto& effect : additionalEffectsOnLooking_) {
    if (IContainsLookEffect* e = effect.Get()) e->OnFinishLook();
  }
}

void OldOutline::AddEffect(IContainsLookEffect* effect) {
  if (effect != nullptr) additionalEffectsOnLooking_.emplace_back(effect);
}
