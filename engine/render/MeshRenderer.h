#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshFilter;

// Draws the mesh of the object's MeshFilter with its materials.
class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<const Mesh> DrawnMesh() const override;

 private:
  mutable Ref<MeshFilter> filter_;  // the object's filter, found once
};

}  // namespace engine
