/*
 * Reads a texture's fields into the shared Texture, then names it after the asset and reports bad
 * values.
 */
#include "engine/render/TextureAsset.h"

#include "engine/data/FieldCodec.h"

namespace engine {

void TextureAsset::Fields(FieldVisitor& v) {
  Texture& t = Value();
  v.Field("image", t.file);
  v.Field("width", t.width);
  v.Field("height", t.height);
}

void TextureAsset::OnFieldsSet(FieldContext& ctx) {
  Texture& t = Value();
  t.name = Name();
  if (t.file.empty()) {
    auto scope = ctx.Enter("image");
    ctx.Error("a texture names its image file");
  }
  // Zero passes, so a size left out of the data is accepted.
  if (t.width < 0 || t.height < 0) ctx.Error("a texture's size is not negative");
}

}  // namespace engine
