#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Asset.h"
#include "engine/data/FieldVisitor.h"
#include "player/needs/Effect.h"

// One effect and the threshold (on current / maximum) it switches at.
// IsApplied is run-time state: whether the effect is on now.
struct NeedEffectConfig {
  float NormalizedValue = 0.0f;
  engine::Ref<::Effect> Effect;
  bool IsApplied = false;

  void Fields(engine::FieldVisitor& v);
};

// The effects of one need on one side of their thresholds.
class NeedEffectList : public engine::Asset {
 public:
  std::vector<NeedEffectConfig> Effects;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);
};
