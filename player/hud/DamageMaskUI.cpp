/*
 * Answers outside damage by showing the overlay with a heavy haptic pulse and booking its hiding.
 */
#include "player/hud/DamageMaskUI.h"

#include "player/haptics/VibrateSystem.h"
#include "player/health/HealthController.h"

void DamageMaskUI::TryToShowMask() {
  UIMask::TryToShowMask();
  // Called by name, so the text must match the entry in UIMask::DeclareCalls.
  CallLater("TryToHideMask", HideDelay);
  if (VibrateSystem* vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Heavy);
}

void DamageMaskUI::SetEvents() {
  if (subscribed_) return;
  HealthController::OnGettingOutsideDamage.Add(this, &DamageMaskUI::OnOutsideDamage);
  subscribed_ = true;
}

void DamageMaskUI::ClearEvents() {
  if (!subscribed_) return;
  HealthController::OnGettingOutsideDamage.Remove(this, &DamageMaskUI::OnOutsideDamage);
  subscribed_ = false;
}
