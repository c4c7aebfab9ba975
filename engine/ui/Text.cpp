/*
 * Exposes a text's fields and turns an anchor into box fractions.
 */
#include "engine/ui/Text.h"

#include "engine/data/FieldCodec.h"

namespace engine {

void Text::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v.Field("text", text_);
  v.Field("fontSize", fontSize_);
  v.Field("font", font_);
  v.Field("alignment", alignment_);
  v.Field("richText", richText_);
}

void Text::OnFieldsSet(FieldContext&) {
  SetFontSize(fontSize_);
}

Vec2 TextAnchorFraction(TextAnchor anchor) {
  // Relies on the enum's order: MiddleRight is 5, so 5 % 3 = 2 gives x 1 and 5 / 3 = 1 gives y
  // 0.5.
  const int i = static_cast<int>(anchor);
  return Vec2(static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f);
}

}  // namespace engine
