#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace engine {
class FieldContext;
class Transform;
}  // namespace engine

// Lays a blood stamp's decal on the surface under it. A drop's stamp is made
// where the drop's centre was when it struck, less 0.1 m, and a falling drop
// has sunk a little into the surface by then; so on its first frame the stamp
// looks along its own down axis (from `_reach` metres above it to as far
// below, on `_surfaceLayers`) and puts `_decal` `_lift` metres above the
// surface it finds. Finding none, the decal stays where it was authored.
class BloodStampDecal : public engine::Component {
 public:
  void Start() override;
  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  engine::Ref<engine::Transform> decal_;
  int surfaceLayers_ = 0;
  float reach_ = 0.3f;
  float lift_ = 0.01f;
};
