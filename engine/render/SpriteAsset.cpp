/*
 * Reads a sprite's fields straight into the shared Sprite, then checks them and, for a sprite with
 * its own image, makes the Texture it draws from. Fields has to run before OnFieldsSet, which
 * works on the values read.
 */
#include "engine/render/SpriteAsset.h"

#include "engine/data/FieldCodec.h"
#include "engine/render/TextureAsset.h"

namespace engine {

void SpriteAsset::Fields(FieldVisitor& v) {
  Sprite& s = Value();
  v.Field("image", image_);
  v.Field("texture", s.texture);
  v.Field("rectPosition", s.rectPosition);
  v.Field("rectSize", s.rectSize);
  v.Field("pivot", s.pivot);
  v.Field("pixelsPerUnit", s.pixelsPerUnit);
}

void SpriteAsset::OnFieldsSet(FieldContext& ctx) {
  Sprite& s = Value();
  s.name = Name();
  const bool ownImage = !image_.empty();
  if (ownImage && s.texture != nullptr) {
    ctx.Error("a sprite takes an \"image\" of its own or a region of a \"texture\", not both");
  } else if (!ownImage && s.texture == nullptr) {
    ctx.Error("a sprite needs an \"image\" file or a \"texture\"");
  } else if (ownImage) {
    auto texture = std::make_shared<Texture>();
    texture->name = Name();
    texture->file = image_;
    // The texture reaches to the far corner of the rect: position 16 and size 128 give a width of
    // 144.
    texture->width = static_cast<int>(s.rectPosition.x + s.rectSize.x);
    texture->height = static_cast<int>(s.rectPosition.y + s.rectSize.y);
    s.texture = std::move(texture);
  }
  // Written as a negated test so that NaN is refused too.
  if (!(s.pixelsPerUnit > 0.0f)) {
    auto scope = ctx.Enter("pixelsPerUnit");
    ctx.Error("pixels per unit are above 0");
  }
  if (s.rectSize.x < 0.0f || s.rectSize.y < 0.0f) {
    auto scope = ctx.Enter("rectSize");
    ctx.Error("a sprite's size is not negative");
  }
}

}  // namespace engine
