#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a deformable mesh, with a weight per blend shape of the mesh
// (0 = none, 100 = full; other values extrapolate).
//
// Authored fields: the renderer's, "mesh" (a Mesh asset) and
// "blendShapeWeights" (at most one per blend shape of the mesh, in its
// order; missing ones are 0).
//
// Errors: run time: a blend shape index out of range logs an error (reads give 0); in data it is a
// located error.
class SkinnedMeshRenderer : public Renderer {
 public:
  const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }
  std::shared_ptr<const Mesh> DrawnMesh() const override { return mesh_; }
  // A new mesh resets every weight to 0.
  void SetMesh(std::shared_ptr<const Mesh> mesh);

  int BlendShapeCount() const { return static_cast<int>(weights_.size()); }
  // An index outside the mesh's blend shapes logs an error (reads give 0).
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);

  void Fields(FieldVisitor& v);
  void OnFieldsSet(FieldContext& ctx);

 private:
  bool CheckIndex(int index) const;

  std::shared_ptr<const Mesh> mesh_;
  std::vector<float> weights_;
};

}  // namespace engine
