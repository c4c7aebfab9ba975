/*
 * Keeps a list of materials and, parallel to it, a flag telling which of them belong to this
 * renderer alone. Shared setters clear the flags and own setters set them. The non-const getters
 * first replace unflagged materials with copies. Both lists must keep the same length, as they are
 * indexed together.
 */
#include "engine/render/Renderer.h"

#include "engine/data/FieldCodec.h"
#include "engine/render/MaterialAsset.h"

namespace engine {

void Renderer::Fields(FieldVisitor& v) {
  v.Field("materials", materials_);
  v.Field("receiveShadows", receiveShadows_);
  v.Field("castShadows", castShadows_);
  v.Field("sortingOrder", sortingOrder_);
}

// The fields do not include the flags, so they are rebuilt here to match the new list.
void Renderer::OnFieldsSet(FieldContext&) {
  own_.assign(materials_.size(), false);
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>> materials) {
  materials_ = std::move(materials);
  own_.assign(materials_.size(), false);
}

std::shared_ptr<engine::Material> Renderer::SharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

// Replaces the first slot and leaves the others, creating it if the list is empty.
void Renderer::SetSharedMaterial(std::shared_ptr<engine::Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    own_.push_back(false);
  } else {
    materials_[0] = std::move(material);
    own_[0] = false;
  }
}

void Renderer::MakeOwn() {
  for (size_t i = 0; i < materials_.size(); ++i) {
    // Null slots stay unflagged; flagged ones are skipped so that repeated calls keep the same
    // copies.
    if (own_[i] || materials_[i] == nullptr) continue;
    materials_[i] = materials_[i]->Instantiate();
    own_[i] = true;
  }
}

const std::vector<std::shared_ptr<engine::Material>>& Renderer::Materials() {
  MakeOwn();
  return materials_;
}

// Copies the materials of all slots, not just the one returned.
std::shared_ptr<engine::Material> Renderer::Material() {
  MakeOwn();
  return SharedMaterial();
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<engine::Material>> materials) {
  materials_ = std::move(materials);
  own_.assign(materials_.size(), true);
}

void Renderer::SetMaterial(std::shared_ptr<engine::Material> material) {
  SetSharedMaterial(std::move(material));
  // Slot 0 exists by now, since the shared setter adds it when missing; that setter also cleared
  // the flag.
  own_[0] = true;
}

bool Renderer::IsOwnMaterial(int index) const {
  return index >= 0 && index < static_cast<int>(own_.size()) && own_[index];
}

}  // namespace engine
