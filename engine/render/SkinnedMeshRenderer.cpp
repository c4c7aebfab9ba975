/*
 * Keeps one weight per blend shape of the mesh. Loading and SetMesh both resize the weights to the
 * mesh's shape count, and the index check relies on that by testing against the weights alone.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/render/MeshAsset.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void SkinnedMeshRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v.Field("mesh", mesh_);
  v.Field("blendShapeWeights", weights_);
}

void SkinnedMeshRenderer::OnFieldsSet(FieldContext& ctx) {
  // The base step must run too, as it resets the flags for the loaded materials.
  Renderer::OnFieldsSet(ctx);
  const size_t shapes = mesh_ ? mesh_->blendShapeNames.size() : 0;
  if (weights_.size() > shapes) {
    auto scope = ctx.Enter("blendShapeWeights");
    ctx.Error("the mesh has " + std::to_string(shapes) + " blend shapes, but " +
              std::to_string(weights_.size()) + " weights are given");
  }
  // For a mesh with 3 shapes, a single weight of 50 becomes 50, 0, 0; five weights report the
  // error and are cut to three. Without a mesh none remain.
  weights_.resize(shapes, 0.0f);
}

void SkinnedMeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
  mesh_ = std::move(mesh);
  weights_.assign(mesh_ ? mesh_->blendShapeNames.size() : 0, 0.0f);
}

bool SkinnedMeshRenderer::CheckIndex(int index) const {
  if (index >= 0 && index < BlendShapeCount()) return true;
  Log::Error("Blend shape " + std::to_string(index) + " is out of range on '" +
             sceneObject().Name() + "' (" + std::to_string(BlendShapeCount()) + " blend shapes)");
  return false;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  return CheckIndex(index) ? weights_[index] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (CheckIndex(index)) weights_[index] = weight;
}

}  // namespace engine
