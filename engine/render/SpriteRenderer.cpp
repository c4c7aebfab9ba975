/*
 * Passes the sprite renderer's own fields to the visitor after those of the Renderer base class.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/data/FieldCodec.h"
#include "engine/render/SpriteAsset.h"

namespace engine {

void SpriteRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v.Field("sprite", sprite_);
  v.Field("color", color_);
  v.Field("flipX", flipX_);
  v.Field("flipY", flipY_);
}

}  // namespace engine
