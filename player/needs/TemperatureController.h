#pragma once

#include "player/needs/NeedController.h"

class PlayerTemperature;
namespace Systems::Temperature {
class ExternalTemperatureManager;
}

// The temperature need: every minute it moves by a fixed amount per degree
// that the felt temperature (outside plus the player's warmth) lies above or
// below the normal temperature. The first minute after it starts changes
// nothing (unless it is minute 0 of an hour).
class TemperatureController : public NeedController {
 public:
  // The felt temperature of the last minute, degrees.
  float Temperature() const { return temperature_; }

  void Start() override;
  void OnNewMinute(int minute) override;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  float normalTemperature_ = 0.0f;
  float needChangePerDegree_ = 0.0f;
  engine::Ref<Systems::Temperature::ExternalTemperatureManager> externalTemperatureManager_;
  float temperature_ = 0.0f;
  engine::Ref<PlayerTemperature> playerTemperature_;
};
