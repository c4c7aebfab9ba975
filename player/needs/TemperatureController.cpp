/*
 * Turns the felt temperature into changes of the need held by the base class. Start finds the two
 * heat sources, and each OnNewMinute adds them up and moves the need by the distance from normal.
 */
#include "player/needs/TemperatureController.h"

#include <cmath>

#include "core/temperature/ExternalTemperatureManager.h"
#include "engine/data/FieldCodec.h"
#include "engine/runtime/Engine.h"
#include "player/PlayerManager.h"
#include "player/temperature/PlayerTemperature.h"

void TemperatureController::Start() {
  NeedController::Start();
  if (PlayerManager* player = PlayerManager::Instance()) playerTemperature_ = player->Temperature();
  // A manager assigned through the fields takes precedence over the search.
  if (!externalTemperatureManager_) {
    externalTemperatureManager_ = engine::FindFirst<Systems::Temperature::ExternalTemperatureManager>(true);
  }
}

void TemperatureController::OnNewMinute(int minute) {
  const int minutes = MinutesSincePrevious(minute);
  const auto* outside = externalTemperatureManager_.Get();
  const PlayerTemperature* warmth = playerTemperature_.Get();
  // A missing source counts as 0 degrees.
  temperature_ = (outside ? outside->CurrentTemperature() : 0.0f) + (warmth ? warmth->Temperature() : 0.0f);
  if (Need* need = need_.Get()) {
    // With a normal of 20, a felt 15, 0.1 per degree and 3 minutes passed, the change is 0.1 * -5
    // * 3 = -1.5.
    need->Change(needChangePerDegree_ * (temperature_ - normalTemperature_) * static_cast<float>(minutes));
  }
  FinishMinute(minute);
}

void TemperatureController::Fields(engine::FieldVisitor& v) {
  NeedController::Fields(v);
  v.Field("_normalTemperature", normalTemperature_);
  v.Field("_needChangePerDegree", needChangePerDegree_);
  v.Field("_externalTemperatureManager", externalTemperatureManager_);
}

void TemperatureController::OnFieldsSet(engine::FieldContext& ctx) {
  NeedController::OnFieldsSet(ctx);
  // A NaN or infinity here would spread through the product into the need.
  if (!std::isfinite(normalTemperature_) || !std::isfinite(needChangePerDegree_)) {
    ctx.Error("_normalTemperature and _needChangePerDegree must be numbers");
  }
}
