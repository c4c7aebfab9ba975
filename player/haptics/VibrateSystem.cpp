/*
 * Turns the game's requests for feedback into device haptics. TryToTaptic checks the player's
 * setting, then the interval since the last pulse, then that device services exist, and returns
 * true only once the pulse is handed over. Between SetEvents and ClearEvents, the joystick's
 * autorun event makes such a request too.
 */
#include "player/haptics/VibrateSystem.h"

#include "core/Settings.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/runtime/Time.h"
#include "engine/services/Services.h"
#include "player/controls/Joystick.h"

namespace {

engine::HapticPulse PulseOf(TapticTypes type) {
  switch (type) {
    case TapticTypes::Light:
      return engine::HapticPulse::Light;
    case TapticTypes::Medium:
      return engine::HapticPulse::Medium;
    case TapticTypes::Heavy:
      return engine::HapticPulse::Heavy;
    case TapticTypes::Click:
      // Click shares the Selection pulse below with any value outside the enum.
      break;
  }
  return engine::HapticPulse::Selection;
}

}  // namespace

void VibrateSystem::AfterInit() { engine::DontDestroyOnLoad(&sceneObject()); }

bool VibrateSystem::TryToTaptic(TapticTypes type) {
  const Settings* settings = Settings::Instance();
  if (settings == nullptr || !settings->Vibrate()) return false;
  const double now = engine::Time::TimeSinceStart();
  // Refused requests do not move lastTapticTime_, so they never lengthen the wait: with an
  // interval of 0.1 s and a pulse at 5.0, 5.05 is refused and 5.12 passes.
  if (now - lastTapticTime_ <= minTimeBwTaptic_) return false;
  engine::Services* services = engine::Engine::Current().GetModule<engine::Services>();
  if (services == nullptr) {
    if (!reportedMissingService_) {
      engine::Log::Error("No device services are installed: haptic pulses are not given");
      reportedMissingService_ = true;
    }
    return false;
  }
  services->Haptics().Pulse(PulseOf(type));
  lastTapticTime_ = now;
  return true;
}

void VibrateSystem::OnAutorun() { TryToTaptic(TapticTypes::Light); }

void VibrateSystem::SetEvents() { Joystick::OnEnableAutorun.Add(this, &VibrateSystem::OnAutorun); }

void VibrateSystem::ClearEvents() {
  Joystick::OnEnableAutorun.Remove(this, &VibrateSystem::OnAutorun);
}

void VibrateSystem::Fields(engine::FieldVisitor& v) {
  v.Field("_minTimeBwTaptic", minTimeBwTaptic_);
}
