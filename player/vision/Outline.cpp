/*
 * Adds two extra materials to the object's renderers while it is highlighted and takes the same
 * two out afterwards. EnableOutline loads the materials on first use, appends them and then tells
 * the look effects; DisableOutline mirrors it. The link between the two is mask_ and fill_, which
 * must stay the same pointers from one call to the other.
 */
#include "player/vision/Outline.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace {

std::shared_ptr<engine::Material> OutlineMaterial(const char* name) {
  engine::DataLibrary* data = engine::DataLibrary::Find();
  auto* asset = data != nullptr ? data->FindAsset<engine::MaterialAsset>(name) : nullptr;
  if (asset == nullptr) {
    engine::Log::Error(std::string("No outline material \"") + name + "\" in the data");
    return nullptr;
  }
  return asset->Shared();
}

// Sets a renderer's list, keeping the materials its own copies when they
// were (a view that tints its renderer's own material keeps doing so).
void SetMaterials(engine::Renderer& renderer, std::vector<std::shared_ptr<engine::Material>> list) {
  // The first slot decides for the whole list, and an empty list goes the shared way.
  if (!renderer.SharedMaterials().empty() && renderer.IsOwnMaterial(0)) {
    renderer.SetMaterials(std::move(list));
  } else {
    renderer.SetSharedMaterials(std::move(list));
  }
}

}  // namespace

void Outline::Fields(engine::FieldVisitor& v) {
  v.Field("_useDefinedRenderers", useDefinedRenderers_);
  v.Field("_definedRenderers", definedRenderers_);
  v.Field("outlineMode", outlineMode_);
  v.Field("outlineColor", outlineColor_);
  v.Field("outlineWidth", outlineWidth_);
  v.Field("_additionalEffectsOnLooking", additionalEffectsOnLooking_);
}

std::vector<engine::Renderer*> Outline::Renderers() const {
  // Worked out afresh on each switch, so a child renderer added later is included next time;
  // defined renderers that no longer exist are skipped.
  if (!useDefinedRenderers_) return GetComponentsInChildren<engine::Renderer>(true);
  std::vector<engine::Renderer*> out;
  for (const auto& r : definedRenderers_) {
    if (engine::Renderer* renderer = r.Get()) out.push_back(renderer);
  }
  return out;
}

void Outline::LoadMaterials() {
  if (fill_ != nullptr) return;
  mask_ = OutlineMaterial(kMaskMaterial);
  std::shared_ptr<engine::Material> fill = OutlineMaterial(kFillMaterial);
  // With fill_ still null, the next switch-on tries the load again. Once it is set, colour and
  // width are not read again.
  if (fill == nullptr) return;
  fill_ = fill->Instantiate();
  fill_->SetColor("_OutlineColor", outlineColor_);
  fill_->SetFloat("_OutlineWidth", outlineWidth_);
}

void Outline::EnableOutline() {
  if (isEnabled_) return;
  isEnabled_ = true;
  LoadMaterials();
  for (engine::Renderer* renderer : Renderers()) {
    std::vector<std::shared_ptr<engine::Material>> materials = renderer->SharedMaterials();
    // A list of one material, [wood], becomes [wood, mask, fill]; a material that failed to load
    // is left out and the outline still counts as enabled.
    if (mask_ != nullptr) materials.push_back(mask_);
    if (fill_ != nullptr) materials.push_back(fill_);
    SetMaterials(*renderer, std::move(materials));
  }
  for (const auto& effect : additionalEffectsOnLooking_) {
    if (IContainsLookEffect* e = effect.Get()) e->OnStartLook();
  }
}

void Outline::DisableOutline() {
  if (!isEnabled_) return;
  isEnabled_ = false;
  for (engine::Renderer* renderer : Renderers()) {
    std::vector<std::shared_ptr<engine::Material>> materials = renderer->SharedMaterials();
    std::erase_if(materials, [this](const std::shared_ptr<engine::Material>& m) {
      // Matching by pointer leaves materials that others added meanwhile in place. The null test
      // matters when mask_ or fill_ failed to load: without it, empty slots of the renderer would
      // equal the null pointer and be removed.
      return m != nullptr && (m == mask_ || m == fill_);
    });
    SetMaterials(*renderer, std::move(materials));
  }
  for (const auto& effect : additionalEffectsOnLooking_) {
    if (IContainsLookEffect* e = effect.Get()) e->OnFinishLook();
  }
}

void Outline::AddEffect(IContainsLookEffect* effect) {
  if (effect != nullptr) additionalEffectsOnLooking_.emplace_back(effect);
}
