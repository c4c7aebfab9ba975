/*
 * Loads an animator controller from authored fields, then names it after the asset and reports
 * each of its faults as an error.
 */
#include "engine/animation/AnimatorControllerAsset.h"

#include "engine/data/FieldCodec.h"

namespace engine {

void AnimatorControllerAsset::Fields(FieldVisitor& v) {
  AnimatorController& controller = Value();
  v.Field("parameters", controller.parameters);
  v.Field("layers", controller.layers);
}

void AnimatorControllerAsset::OnFieldsSet(FieldContext& ctx) {
  Value().name = Name();
  for (const std::string& fault : Value().Faults()) ctx.Error(fault);
}

}  // namespace engine
