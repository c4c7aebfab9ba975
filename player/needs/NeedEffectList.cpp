#include "player/needs/NeedEffectList.h"

#include <cmath>

void NeedEffectList::OnFieldsSet(engine::FieldContext& ctx) {
  for (const NeedEffectConfig& config : Effects) {
    if (!std::isfinite(config.NormalizedValue)) ctx.Error("a threshold is not a number");
    if (!config.Effect) ctx.Error("an entry names no effect");
  }
}
