/*
 * Finds the mesh to draw through a cached filter, searching the object again while the cached
 * reference is null.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"

namespace engine {

std::shared_ptr<const Mesh> MeshRenderer::DrawnMesh() const {
  MeshFilter* filter = filter_.Get();
  if (filter == nullptr) {
    filter = GetComponent<MeshFilter>();
    filter_.Reset(filter);
  }
  return filter != nullptr ? filter->GetMesh() : nullptr;
}

}  // namespace engine
