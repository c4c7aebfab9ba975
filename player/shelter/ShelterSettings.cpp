/*
 * Reads the two hourly losses from the asset's fields and reports an error if either is below
 * zero; zero is accepted.
 */
#include "player/shelter/ShelterSettings.h"

#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"

void ShelterSettings::Fields(engine::FieldVisitor& v) {
  v.Field("ConditionLossOnTime", ConditionLossOnTime);
  v.Field("ConditionLossOnSleep", ConditionLossOnSleep);
}

void ShelterSettings::OnFieldsSet(engine::FieldContext& ctx) {
  if (ConditionLossOnTime < 0 || ConditionLossOnSleep < 0) ctx.Error("the condition losses must not be negative");
}
