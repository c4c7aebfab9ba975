#pragma once

#include "core/IEventable.h"
#include "player/hud/UIMask.h"

// The red flash over the view when the player is hurt from outside (a fall,
// a creature, a weapon), with a heavy haptic pulse. The flash goes
// HideDelay seconds after the hit that brought it; hits while it shows do
// not bring it again.
class DamageMaskUI : public UIMask, public IEventable {
 public:
  static constexpr float HideDelay = 1.5f;

  void TryToShowMask() override;

  void SetEvents() override;
  void ClearEvents() override;

 private:
  void OnOutsideDamage() { TryToShowMask(); }
  bool subscribed_ = false;
};
