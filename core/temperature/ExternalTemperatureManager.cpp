/*
 * Keeps the outside temperature up to date: Start and each new game hour run Compute, which reads
 * the clock and stores the result of TemperatureAt.
 */
#include "core/temperature/ExternalTemperatureManager.h"

#include <algorithm>
#include <cmath>

#include "core/TimeSystem.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"

namespace Systems::Temperature {

void ExternalTemperatureManager::Fields(engine::FieldVisitor& v) {
  v.Field("_hoursCurve", hoursCurve_);
  v.Field("_daysCurve", daysCurve_);
  v.Field("_minTemperature", minTemperature_);
  v.Field("_maxTemperature", maxTemperature_);
  // The season length divides the day number in TemperatureAt, so zero is not accepted.
  v.NonZero("_maxDays", maxDays_);
}

void ExternalTemperatureManager::OnFieldsSet(engine::FieldContext& ctx) {
  // Finiteness is tested first because a NaN bound would pass the comparison below. The order of
  // the bounds matters to std::clamp, whose result is undefined when the lower one is above the
  // upper.
  if (!std::isfinite(minTemperature_) || !std::isfinite(maxTemperature_) ||
      !std::isfinite(maxDays_)) {
    ctx.Error("the temperature bounds and the season length must be numbers");
  } else if (minTemperature_ > maxTemperature_) {
    ctx.Error("the lowest temperature is above the highest");
  }
}

float ExternalTemperatureManager::TemperatureAt(float timeOfDay, int day) const {
  const float value =
      hoursCurve_.Evaluate(timeOfDay) * daysCurve_.Evaluate(static_cast<float>(day) / maxDays_);
  // For example, curve values of 20 and 0.5 give 10, while 120 and 0.5 give 60, cut to the default
  // maximum of 50.
  return std::clamp(value, minTemperature_, maxTemperature_);
}

void ExternalTemperatureManager::Start() {
  TimeSystem::NewHour.Add(this, &ExternalTemperatureManager::OnNewHour);
  subscribed_ = true;
  Compute();
}

void ExternalTemperatureManager::OnDestroy() {
  if (subscribed_) TimeSystem::NewHour.Remove(this, &ExternalTemperatureManager::OnNewHour);
  subscribed_ = false;
}

void ExternalTemperatureManager::OnNewHour(int) { Compute(); }

void ExternalTemperatureManager::Compute() {
  const TimeSystem* clock = TimeSystem::Instance();
  // Without a clock the start of day 0 is used.
  currentTemperature_ = clock != nullptr ? TemperatureAt(clock->GetTimeNormalized(), clock->ActiveDay())
                                         : TemperatureAt(0.0f, 0);
}

}  // namespace Systems::Temperature
