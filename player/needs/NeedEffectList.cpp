/*
 * Reads and checks the effect thresholds that NeedController sorts and switches by.
 */
#include "player/needs/NeedEffectList.h"

#include "engine/data/FieldCodec.h"

#include <cmath>

void NeedEffectList::OnFieldsSet(engine::FieldContext& ctx) {
  for (const NeedEffectConfig& config : Effects) {
    // A NaN threshold would break the ordering that the sort in NeedController::Start depends on.
    if (!std::isfinite(config.NormalizedValue)) ctx.Error("a threshold is not a number");
    if (!config.Effect) ctx.Error("an entry names no effect");
  }
}

void NeedEffectConfig::Fields(engine::FieldVisitor& v) {
  // IsApplied is left out because it is run-time state.
  v.Field("NormalizedValue", NormalizedValue);
  v.Field("Effect", Effect);
}

void NeedEffectList::Fields(engine::FieldVisitor& v) {
  v.Field("Effects", Effects);
}
