#pragma once

#include <string>

#include "engine/data/SharedAsset.h"
#include "engine/render/Sprite.h"

namespace engine {

class FieldContext;
class FieldVisitor;

// A sprite authored in data (type "Sprite"), named after the asset. It is
// drawn either from an image file of its own ("image"; the file need not
// exist for headless runs, and the sprite's texture is made from it, sized
// to cover the sprite's rect) or from a region of a Texture asset
// ("texture", an atlas), never both:
//
//   {"type": "Sprite", "name": "Axe Icon", "fields": {
//     "image": "ui/icons/axe.png", "rectSize": [128, 128]}}
//
// "rectPosition" and "rectSize" are the region in pixels, "pivot" a fraction
// of it, "pixelsPerUnit" (above 0) its scale in the world.
//
// Errors: bad data: authoring faults are located load errors of its file.
class SpriteAsset : public SharedAsset<Sprite> {
 public:
  void Fields(FieldVisitor& v);
  void OnFieldsSet(FieldContext& ctx);

 private:
  std::string image_;
};

template <>
struct AssetFor<Sprite> {
  using type = SpriteAsset;
};

}  // namespace engine
