/*
 * Drives the snowfall from the game clock's hour and day events. The first hour event heard goes
 * to Initialize, which picks the opening setting; later ones go to Switch for the settings listed
 * at that hour. The day event rewrites the hours in snowSettings_ in place, so the hour handler
 * compares with the shifted values from then on.
 */
#include "core/daynight/SnowFXHandler.h"

#include <cmath>

#include "core/TimeSystem.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace {

// The wait runs as a routine on the host, so the caller goes on at once. A null effect, such as an
// empty slot, starts nothing.
void ChangeAfter(engine::Component& host, engine::ParticleSystem* effect, bool play, float delay) {
  if (effect == nullptr) return;
  (void)host.StartRoutine(
      ZeltLibrary::ChangeParticlesDelay(engine::Ref<engine::SceneObject>(&effect->sceneObject()), play, delay));
}

}  // namespace

void SnowFXHandler::SnowSetting::Fields(engine::FieldVisitor& v) {
  v.Field("Type", Type);
  v.Field("Hour", Hour);
}

void SnowFXHandler::Fields(engine::FieldVisitor& v) {
  v.Field("_snowSettings", snowSettings_);
  v.Field("_snowFx", snowFx_);
  v.Field("_timeToUpdate", timeToUpdate_);
}

void SnowFXHandler::OnFieldsSet(engine::FieldContext& ctx) {
  for (const SnowSetting& setting : snowSettings_) {
    if (setting.Hour < 0 || setting.Hour >= TimeSystem::HoursInDay) {
      ctx.Error("a snow setting's hour is from 0 to 23");
      break;
    }
  }
  // NaN is not less than 0, so the finite test is what refuses it.
  if (!std::isfinite(timeToUpdate_) || timeToUpdate_ < 0.0f) {
    ctx.Error("the snow's change delay is a number of seconds, 0 or more");
  }
}

void SnowFXHandler::SetEvents() {
  if (eventsSet_) return;
  eventsSet_ = true;
  TimeSystem::NewHour.Add(this, &SnowFXHandler::OnNewHour);
  TimeSystem::NewDay.Add(this, &SnowFXHandler::OnNewDay);
}

void SnowFXHandler::ClearEvents() {
  if (!eventsSet_) return;
  eventsSet_ = false;
  TimeSystem::NewHour.Remove(this, &SnowFXHandler::OnNewHour);
  TimeSystem::NewDay.Remove(this, &SnowFXHandler::OnNewDay);
}

engine::ParticleSystem* SnowFXHandler::Effect(SnowTypes type) const {
  // As size_t a negative value turns into a huge index, so one bound check covers both ends.
  const auto index = static_cast<size_t>(type);
  return index < snowFx_.size() ? snowFx_[index].Get() : nullptr;
}

void SnowFXHandler::Initialize(int hour) {
  // Set even when no setting is late enough, so that the next hours go to Switch instead of
  // searching again.
  isInitialized_ = true;
  for (const SnowSetting& setting : snowSettings_) {
    // List order decides, not the nearest hour: at hour 5 a list of 18, 6 opens with the setting
    // for 18.
    if (setting.Hour >= hour) {
      currentSnowFx_ = Effect(setting.Type);
      currentSnowType_ = setting.Type;
      ChangeAfter(*this, currentSnowFx_.Get(), true, timeToUpdate_);
      return;
    }
  }
}

void SnowFXHandler::Switch(const SnowSetting& setting) {
  ChangeAfter(*this, currentSnowFx_.Get(), false, timeToUpdate_);
  currentSnowFx_ = Effect(setting.Type);
  currentSnowType_ = setting.Type;
  ChangeAfter(*this, currentSnowFx_.Get(), true, timeToUpdate_);
}

void SnowFXHandler::OnNewHour(int hour) {
  if (!isInitialized_) {
    Initialize(hour);
    return;
  }
  for (const SnowSetting& setting : snowSettings_) {
    if (setting.Hour == hour) Switch(setting);
  }
}

void SnowFXHandler::OnNewDay(int) {
  for (SnowSetting& setting : snowSettings_) {
    setting.Hour += 1;
    if (setting.Hour >= TimeSystem::HoursInDay) setting.Hour = 0;
  }
}
