#pragma once

#include "engine/data/SharedAsset.h"
#include "engine/render/Material.h"

namespace engine {

class FieldContext;
class FieldVisitor;

// A material authored in data (type "Material"), named after the asset and
// shared by every renderer that names it (a renderer's own instance is a
// copy, see Renderer):
//
//   {"type": "Material", "name": "Sky", "fields": {
//     "shader": "Skybox/Cubemap Blend",
//     "floats": {"_Exposure": 1.2, "_CubemapTransition": 0},
//     "colors": {"_TintColor": "#808080"},
//     "vectors": {"_Wind": [1, 0, 0, 0]},
//     "textures": {"_MainTex": "Snow"},
//     "keywords": ["_EMISSION"]}}
//
// Errors: bad data: authoring faults are located load errors of its file.
class MaterialAsset : public SharedAsset<Material> {
 public:
  void Fields(FieldVisitor& v);
  void OnFieldsSet(FieldContext& ctx);
};

template <>
struct AssetFor<Material> {
  using type = MaterialAsset;
};

}  // namespace engine
