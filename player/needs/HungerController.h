#pragma once

#include <map>
#include <vector>

#include "engine/math/Curve.h"
#include "player/needs/ActivityType.h"
#include "player/needs/NeedController.h"

// How much faster a need runs down during one activity.
struct ActivityCoefficient {
  ::ActivityType ActivityType = ::ActivityType::Idle;
  float Coefficient = 1.0f;

  void Fields(engine::FieldVisitor& v);
};

// Thirst or hunger: runs down by the base minute step, faster or slower by
// the product of two coefficients: one for the player's activity (idle,
// walking, running, asleep) and one from a curve over the temperature need.
class HungerController : public NeedController {
 public:
  float ActivityKoefficient() const { return activityCoefficient_; }
  float TemperatureKoefficient() const { return temperatureCoefficient_; }

  void Start() override;
  void SetEvents() override;
  void ClearEvents() override;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  // An activity without an entry changes nothing.
  void OnActivityChanged(ActivityType activity);
  void OnSleep(bool asleep);
  void OnTemperatureChanged(float value);
  void SetActivityCoefficient(float value);
  void SetTemperatureCoefficient(float value);

  std::vector<ActivityCoefficient> activityCoefficientList_;
  std::map<ActivityType, float> activityCoefficients_;
  engine::Ref<Need> temperature_;
  engine::Curve temperatureCoefficientCurve_ = engine::Curve::Constant(1.0f);
  float activityCoefficient_ = 1.0f;
  float temperatureCoefficient_ = 1.0f;
};
