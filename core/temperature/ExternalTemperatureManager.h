#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace Systems::Temperature {

// Stand-in: the outside temperature. So far it holds one authored value
// (`_currentTemperature`, degrees); the time-of-day and season curves come
// with day and night.
class ExternalTemperatureManager : public engine::Component {
 public:
  float CurrentTemperature() const { return currentTemperature_; }

  void Fields(engine::FieldVisitor& v) { v.Field("_currentTemperature", currentTemperature_); }

 private:
  float currentTemperature_ = 0.0f;
};

}  // namespace Systems::Temperature
