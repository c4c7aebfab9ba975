/*
 * Drives the frost overlay from two sources: the temperature read each game minute and the freeze
 * zone events. Entering a zone shows it at once, while leaving only clears the flag, so the next
 * minute's reading decides whether it goes.
 */
#include "player/hud/FrozenMaskUI.h"

#include "core/TimeSystem.h"
#include "engine/runtime/Engine.h"
#include "player/needs/TemperatureController.h"
#include "player/temperature/PlayerTemperature.h"

void FrozenMaskUI::StartUp() { temperatureController_ = engine::FindFirst<TemperatureController>(true); }

void FrozenMaskUI::SetEvents() {
  if (subscribed_) return;
  TimeSystem::NewMinute.Add(this, &FrozenMaskUI::OnNewMinute);
  PlayerTemperature::OnEnterFreezeZone.Add(this, &FrozenMaskUI::OnEnterFreezeZone);
  PlayerTemperature::OnExitFreezeZone.Add(this, &FrozenMaskUI::OnExitFreezeZone);
  subscribed_ = true;
}

void FrozenMaskUI::ClearEvents() {
  if (!subscribed_) return;
  TimeSystem::NewMinute.Remove(this, &FrozenMaskUI::OnNewMinute);
  PlayerTemperature::OnEnterFreezeZone.Remove(this, &FrozenMaskUI::OnEnterFreezeZone);
  PlayerTemperature::OnExitFreezeZone.Remove(this, &FrozenMaskUI::OnExitFreezeZone);
  subscribed_ = false;
}

void FrozenMaskUI::OnNewMinute(int) {
  // Inside a zone a warm reading must not hide the overlay.
  if (isInFreezeZone_ && IsMaskShowed()) return;
  const TemperatureController* temperature = temperatureController_.Get();
  if (temperature == nullptr) return;
  // A value equal to the threshold already hides. Repeating either call is harmless, since UIMask
  // ignores a state it is in.
  if (temperature->Value() < ValueToShowMask) {
    TryToShowMask();
  } else {
    TryToHideMask();
  }
}

void FrozenMaskUI::OnEnterFreezeZone() {
  isInFreezeZone_ = true;
  TryToShowMask();
}
