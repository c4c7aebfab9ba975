#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace Systems::Temperature {

// The outside temperature of the game scene, in degrees: the product of a
// time-of-day curve (over the time of day from 0 to 1) and a season curve
// (over the day number divided by `_maxDays`), clamped to
// [`_minTemperature`, `_maxTemperature`]. Computed on its first frame and
// again at every new game hour; the body-temperature need reads it every
// minute.
class ExternalTemperatureManager : public engine::Component {
 public:
  float CurrentTemperature() const { return currentTemperature_; }

  // The temperature for a time of day (0 to 1) on day `day`.
  float TemperatureAt(float timeOfDay, int day) const;

  void Start() override;
  void OnDestroy() override;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  void OnNewHour(int hour);
  void Compute();

  engine::Curve hoursCurve_ = engine::Curve::Constant(1.0f);
  engine::Curve daysCurve_ = engine::Curve::Constant(0.0f);
  float minTemperature_ = -50.0f;
  float maxTemperature_ = 50.0f;
  float maxDays_ = 50.0f;
  float currentTemperature_ = 0.0f;
  bool subscribed_ = false;
};

}  // namespace Systems::Temperature
