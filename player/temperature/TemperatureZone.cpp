/*
 * Passes the zone's degrees through field loading and rejects NaN or infinity, while zero and
 * negative values are accepted.
 */
#include "player/temperature/TemperatureZone.h"

#include <cmath>

#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"

void TemperatureZone::Fields(engine::FieldVisitor& v) { v.Field("_temperature", temperature_); }

void TemperatureZone::OnFieldsSet(engine::FieldContext& ctx) {
  if (!std::isfinite(temperature_)) ctx.Error("_temperature must be a number");
}
