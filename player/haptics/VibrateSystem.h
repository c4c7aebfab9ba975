#pragma once

#include "core/IEventable.h"
#include "core/SingletonBehaviour.h"
#include "engine/data/FieldVisitor.h"
#include "player/haptics/TapticTypes.h"

// The game's only way to the device's haptics, kept across scenes. Callers
// ask for a pulse kind and may be refused: nothing happens while the
// player's "Vibrate" setting is off, or when the previous pulse was less
// than the authored interval ago, so bursts of feedback never stack.
class VibrateSystem : public SingletonBehaviour<VibrateSystem>, public IEventable {
 public:
  // A pulse of the kind, unless vibration is off or the last pulse was too
  // recent. True when one was given.
  bool TryToTaptic(TapticTypes type);
  // Autorun starting gives a light pulse.
  void OnAutorun();

  void SetEvents() override;
  void ClearEvents() override;

  void Fields(engine::FieldVisitor& v);

 protected:
  void AfterInit() override;

 private:
  float minTimeBwTaptic_ = 0.0f;
  double lastTapticTime_ = 0.0;
  bool reportedMissingService_ = false;
};
