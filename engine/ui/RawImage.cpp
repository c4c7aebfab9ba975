/*
 * Adds the texture and its shown part to the fields a graphic exposes.
 */
#include "engine/ui/RawImage.h"

#include "engine/data/FieldCodec.h"
#include "engine/render/TextureAsset.h"

namespace engine {

void RawImage::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v.Field("texture", texture_);
  v.Field("uvRect", uvRect_);
}

}  // namespace engine
