#pragma once

#include "engine/data/SharedAsset.h"
#include "engine/render/Texture.h"

namespace engine {

class FieldContext;
class FieldVisitor;

// A texture authored in data (type "Texture"), named after the asset: the
// image file it is drawn from (which need not exist for headless runs) and
// its size in pixels.
//
//   {"type": "Texture", "name": "Snow", "fields": {
//     "image": "textures/snow.png", "width": 512, "height": 512}}
//
// Errors: bad data: authoring faults are located load errors of its file.
class TextureAsset : public SharedAsset<Texture> {
 public:
  void Fields(FieldVisitor& v);
  void OnFieldsSet(FieldContext& ctx);
};

template <>
struct AssetFor<Texture> {
  using type = TextureAsset;
};

}  // namespace engine
