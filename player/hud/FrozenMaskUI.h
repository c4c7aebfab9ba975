#pragma once

#include "core/IEventable.h"
#include "engine/core/Ref.h"
#include "player/hud/UIMask.h"

class TemperatureController;

// The frost rim over the view while the player is cold: checked every game
// minute against the temperature need (shown below ValueToShowMask of full,
// hidden at or above it), and shown at once in a freeze zone, where it stays
// until the player has left the zone and is warm enough again.
class FrozenMaskUI : public UIMask, public IEventable {
 public:
  static constexpr float ValueToShowMask = 0.33f;

  bool IsInFreezeZone() const { return isInFreezeZone_; }

  void SetEvents() override;
  void ClearEvents() override;

 protected:
  void StartUp() override;

 private:
  void OnNewMinute(int minute);
  void OnEnterFreezeZone();
  void OnExitFreezeZone() { isInFreezeZone_ = false; }

  engine::Ref<TemperatureController> temperatureController_;
  bool isInFreezeZone_ = false;
  bool subscribed_ = false;
};
