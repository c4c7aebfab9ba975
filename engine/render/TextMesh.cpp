/*
 * Hands the text, colour, size and alignment of the label to the field visitor.
 */
#include "engine/render/TextMesh.h"

#include "engine/data/FieldCodec.h"

namespace engine {

void TextMesh::Fields(FieldVisitor& v) {
  v.Field("text", text_);
  v.Field("color", color_);
  v.Field("fontSize", fontSize_);
  v.Field("alignment", alignment_);
}

}  // namespace engine
