/*
 * Reads the authored bonfire values, reports those that would break the fuel or warmth sums, and
 * looks up how many minutes a fuel type is worth.
 */
#include "player/bonfire/BonfireSettings.h"

#include <cmath>

#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"

int BonfireSettings::FuelValue(BonfireFuelTypes type) const {
  const auto index = static_cast<size_t>(type);
  // The enum value is the index: with the defaults Wood (0) gives 40 and Branch (1) gives 20. A
  // value outside the array gives 0 rather than reading past it.
  return index < FuelValues.size() ? FuelValues[index] : 0;
}

void BonfireSettings::Fields(engine::FieldVisitor& v) {
  v.Field("StartTime", StartTime);
  v.NonZero("MaxTime", MaxTime);
  v.Field("FuelValues", FuelValues);
  v.Field("WarmSphereRadius", WarmSphereRadius);
  v.Field("WarmSphereRadiusWithMaxValue", WarmSphereRadiusWithMaxValue);
  v.Field("MinTemperature", MinTemperature);
  v.Field("MaxTemperature", MaxTemperature);
  v.Field("TemperatureKoefOnLowTime", TemperatureKoefOnLowTime);
  v.Field("TemperatureKoefOnMaxTime", TemperatureKoefOnMaxTime);
  v.Field("TemperatureKoefShare", TemperatureKoefShare);
}

void BonfireSettings::OnFieldsSet(engine::FieldContext& ctx) {
  if (MaxTime <= 0) ctx.Error("MaxTime must be above 0 (the fuel share divides by it)");
  if (StartTime < 0) ctx.Error("StartTime must not be negative");
  for (int value : FuelValues) {
    // AddHealth adds this number as it is, so a negative one would drain the fire being fed.
    if (value < 0) ctx.Error("FuelValues must not be negative");
  }
  const float values[] = {WarmSphereRadius,         WarmSphereRadiusWithMaxValue, MinTemperature,
                          MaxTemperature,           TemperatureKoefOnLowTime,     TemperatureKoefOnMaxTime,
                          TemperatureKoefShare};
  for (float value : values) {
    // Infinity could pass the comparisons below, so it is caught here.
    if (!std::isfinite(value)) ctx.Error("the warmth values must be numbers");
  }
  // Written as a negated comparison so that NaN fails as well; equal radii are refused too, since
  // their difference is 0.
  if (!(WarmSphereRadius > WarmSphereRadiusWithMaxValue)) {
    ctx.Error("WarmSphereRadius must be above WarmSphereRadiusWithMaxValue (the warmth divides by their difference)");
  }
  if (WarmSphereRadiusWithMaxValue < 0.0f) ctx.Error("WarmSphereRadiusWithMaxValue must not be negative");
  // Above 0.5 the two bands would overlap: at 0.6, a fire at half fuel would be both below 0.6 and
  // above 0.4.
  if (!(TemperatureKoefShare >= 0.0f && TemperatureKoefShare <= 0.5f)) {
    ctx.Error("TemperatureKoefShare must be within 0..0.5");
  }
}
