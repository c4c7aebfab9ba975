/*
 * Reads fields straight into the asset's material, then gives it the asset's name and reports an
 * empty shader name.
 */
#include "engine/render/MaterialAsset.h"

#include "engine/data/FieldCodec.h"

namespace engine {

void MaterialAsset::Fields(FieldVisitor& v) {
  Value().Fields(v);
}

void MaterialAsset::OnFieldsSet(FieldContext& ctx) {
  Value().SetName(Name());
  if (Value().Shader().empty()) {
    auto scope = ctx.Enter("shader");
    ctx.Error("a material names its shader");
  }
}

}  // namespace engine
