/*
 * Keeps the multiplier of the base class's minute step in line with the player's activity and the
 * temperature need. Movement, sleep and temperature events each lead to one of two setters, which
 * store a coefficient and rebuild multiplierKoef_ as their product. The need itself is changed
 * only by the inherited code, which reads that multiplier at the next minute.
 */
#include "player/needs/HungerController.h"

#include <cfloat>
#include <cmath>
#include <set>

#include "core/sleep/SleepHandler.h"
#include "engine/data/FieldCodec.h"
#include "player/run/RunController.h"

void HungerController::Start() {
  NeedController::Start();
  // Rebuilt from the authored list, so a repeated Start leaves no stale entries. For an activity
  // listed twice the later entry would win.
  activityCoefficients_.clear();
  for (const ActivityCoefficient& entry : activityCoefficientList_) {
    activityCoefficients_[entry.ActivityType] = entry.Coefficient;
  }
  // The events report changes only, so the state at start-up is read here once for both
  // coefficients.
  OnActivityChanged(RunController::CurrentMovementType);
  if (Need* temperature = temperature_.Get()) {
    SetTemperatureCoefficient(temperatureCoefficientCurve_.Evaluate(temperature->GetNormalizedValue()));
  }
  OnSleep(false);
}

void HungerController::OnActivityChanged(ActivityType activity) {
  const auto found = activityCoefficients_.find(activity);
  // With no entry the previous coefficient stays: going from running at 1.5 to an unlisted
  // activity keeps 1.5.
  if (found != activityCoefficients_.end()) SetActivityCoefficient(found->second);
}

void HungerController::OnSleep(bool asleep) {
  // Waking has no coefficient of its own; it goes back to the current movement type's.
  OnActivityChanged(asleep ? ActivityType::Sleep : RunController::CurrentMovementType);
}

void HungerController::OnTemperatureChanged(float value) {
  SetTemperatureCoefficient(temperatureCoefficientCurve_.Evaluate(value));
}

// The multiplier is always the product of the two coefficients, so a
// coefficient of 0 is as good as any other.
void HungerController::SetActivityCoefficient(float value) {
  // FLT_TRUE_MIN is the smallest positive float, so this skips only equal values and lets the
  // tiniest real change through.
  if (std::abs(value - activityCoefficient_) < FLT_TRUE_MIN) return;
  activityCoefficient_ = value;
  // Multiplied afresh instead of scaling the old product, which could not recover from 0. Activity
  // 1.5 with temperature 2 gives 3; activity 0.5 then gives 1.
  multiplierKoef_ = activityCoefficient_ * temperatureCoefficient_;
}

void HungerController::SetTemperatureCoefficient(float value) {
  if (std::abs(value - temperatureCoefficient_) < FLT_TRUE_MIN) return;
  temperatureCoefficient_ = value;
  multiplierKoef_ = activityCoefficient_ * temperatureCoefficient_;
}

void HungerController::SetEvents() {
  NeedController::SetEvents();
  RunController::OnMovementTypeChanged.Add(this, &HungerController::OnActivityChanged);
  SleepHandler::OnSleep.Add(this, &HungerController::OnSleep);
  if (Need* temperature = temperature_.Get()) {
    temperature->ValueChanged.Add(this, &HungerController::OnTemperatureChanged);
  }
}

void HungerController::ClearEvents() {
  NeedController::ClearEvents();
  RunController::OnMovementTypeChanged.Remove(this, &HungerController::OnActivityChanged);
  SleepHandler::OnSleep.Remove(this, &HungerController::OnSleep);
  // The temperature need is an asset shared between scenes, so its event can outlast this
  // component and the handler has to be taken off.
  if (Need* temperature = temperature_.Get()) {
    temperature->ValueChanged.Remove(this, &HungerController::OnTemperatureChanged);
  }
}

void HungerController::Fields(engine::FieldVisitor& v) {
  NeedController::Fields(v);
  v.Field("_activityCoefficientList", activityCoefficientList_);
  v.Field("_temperature", temperature_);
  v.Field("_temperatureCoefficientCurve", temperatureCoefficientCurve_);
}

void HungerController::OnFieldsSet(engine::FieldContext& ctx) {
  NeedController::OnFieldsSet(ctx);
  std::set<ActivityType> seen;
  for (const ActivityCoefficient& entry : activityCoefficientList_) {
    // A negative coefficient would turn the drain into a gain, because it multiplies a negative
    // rate; 0 is allowed and stops the drain.
    if (!std::isfinite(entry.Coefficient) || entry.Coefficient < 0.0f) {
      ctx.Error("an activity coefficient must be a number of at least 0");
    }
    if (!seen.insert(entry.ActivityType).second) ctx.Error("an activity is listed twice");
  }
  for (const engine::Curve::Key& key : temperatureCoefficientCurve_.Keys()) {
    if (!std::isfinite(key.time) || !std::isfinite(key.value) || key.value < 0.0f) {
      ctx.Error("the temperature coefficient curve must hold numbers of at least 0");
      break;
    }
  }
}

void ActivityCoefficient::Fields(engine::FieldVisitor& v) {
  v.Field("ActivityType", ActivityType);
  v.Field("Coefficient", Coefficient);
}
