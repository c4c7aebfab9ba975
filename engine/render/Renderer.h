#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class FieldContext;
class FieldVisitor;
struct Mesh;

// Base of everything that draws on its object: enabled (the component's
// flag), materials, and a property block.
//
// Shared versus own materials: SharedMaterials() are the materials as
// assigned (shared with every renderer that uses them). The first call of
// Material() / Materials() gives the renderer its own copy of each shared
// material (once; later calls return the same copies), so changing them
// changes only this renderer. Materials assigned with SetMaterial(s) count
// as the renderer's own.
//
// Authored fields: "materials" (Material assets, shared), "receiveShadows",
// "castShadows", "sortingOrder".
class Renderer : public Component {
 public:
  Renderer() : Component(ComponentKind::Passive) {}

  const std::vector<std::shared_ptr<engine::Material>>& SharedMaterials() const {
    return materials_;
  }
  void SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>> materials);
  // The first shared material (null when none).
  std::shared_ptr<engine::Material> SharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<engine::Material> material);

  // The renderer's own copies (made on first use).
  const std::vector<std::shared_ptr<engine::Material>>& Materials();
  std::shared_ptr<engine::Material> Material();
  void SetMaterials(std::vector<std::shared_ptr<engine::Material>> materials);
  void SetMaterial(std::shared_ptr<engine::Material> material);
  bool IsOwnMaterial(int index) const;

  const MaterialPropertyBlock& PropertyBlock() const { return block_; }
  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  bool HasPropertyBlock() const { return !block_.Empty(); }

  bool ReceiveShadows() const { return receiveShadows_; }
  void SetReceiveShadows(bool v) { receiveShadows_ = v; }
  bool CastShadows() const { return castShadows_; }
  void SetCastShadows(bool v) { castShadows_ = v; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The mesh it draws: null for one that draws none (or no mesh).
  virtual std::shared_ptr<const Mesh> DrawnMesh() const { return nullptr; }

  void Fields(FieldVisitor& v);
  // Authored (or copied) materials are shared ones.
  void OnFieldsSet(FieldContext& ctx);

 private:
  void MakeOwn();

  std::vector<std::shared_ptr<engine::Material>> materials_;
  std::vector<bool> own_;
  MaterialPropertyBlock block_;
  bool receiveShadows_ = true;
  bool castShadows_ = true;
  int sortingOrder_ = 0;
};

}  // namespace engine
