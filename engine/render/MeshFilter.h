#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class FieldVisitor;

// The mesh a mesh renderer on the same object draws. Authored field: "mesh"
// (a Mesh asset).
class MeshFilter : public Component {
 public:
  MeshFilter() : Component(ComponentKind::Passive) {}
  const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

  void Fields(FieldVisitor& v);

 private:
  std::shared_ptr<const Mesh> mesh_;
};

}  // namespace engine
