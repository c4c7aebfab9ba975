#pragma once

#include "engine/data/Asset.h"
#include "engine/data/FieldVisitor.h"

namespace engine {
class FieldContext;
}

// How fast a shelter wears: condition points (of 100) lost every game hour,
// and lost besides in every hour the player sleeps. An asset, read only;
// negative losses are refused.
class ShelterSettings : public engine::Asset {
 public:
  int ConditionLossOnTime = 3;
  int ConditionLossOnSleep = 10;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);
};
