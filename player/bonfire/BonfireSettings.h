#pragma once

#include <array>

#include "engine/data/Asset.h"
#include "engine/data/FieldVisitor.h"
#include "player/bonfire/BonfireFuelTypes.h"

namespace engine {
class FieldContext;
}

// The authored tuning of a bonfire: its fuel in game minutes and the warmth
// it gives by the squared distance from the warm zone's centre. An asset,
// read only.
//
// Warmth: full (MaxTemperature) while the squared distance is at most
// WarmSphereRadiusWithMaxValue, falling to MinTemperature at WarmSphereRadius
// (both compared with the squared distance in square metres); times
// TemperatureKoefOnLowTime while less than TemperatureKoefShare of the
// maximum fuel is left and times TemperatureKoefOnMaxTime above
// 1 - TemperatureKoefShare. WarmSphereRadius also sizes the warm zone's
// trigger (its object is scaled by WarmSphereRadius x 0.4).
//
// Refused at load: MaxTime of 0 or less (the fuel share divides by it),
// WarmSphereRadius not above WarmSphereRadiusWithMaxValue (the warmth
// divides by their difference), a negative StartTime or fuel value, a share
// outside 0..0.5.
class BonfireSettings : public engine::Asset {
 public:
  int StartTime = 120;
  int MaxTime = 480;
  std::array<int, 2> FuelValues{40, 20};  // by BonfireFuelTypes
  float WarmSphereRadius = 16.0f;
  float WarmSphereRadiusWithMaxValue = 4.0f;
  float MinTemperature = 10.0f;
  float MaxTemperature = 30.0f;
  float TemperatureKoefOnLowTime = 1.0f;
  float TemperatureKoefOnMaxTime = 1.0f;
  float TemperatureKoefShare = 0.1f;

  // Fuel minutes one unit of `type` adds.
  int FuelValue(BonfireFuelTypes type) const;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);
};
