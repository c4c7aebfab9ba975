#pragma once

#include "core/SingletonBehaviour.h"

// The haptic pulses.
enum class TapticTypes { Light = 0, Medium = 1, Heavy = 2, Click = 3 };

// Stand-in: haptics. No pulse is sent yet (TryToTaptic does nothing); the
// pulses, their setting and the interval between them come with the player's
// haptics.
class VibrateSystem : public SingletonBehaviour<VibrateSystem> {
 public:
  void TryToTaptic(TapticTypes type) {}

 protected:
  void AfterInit() override { engine::DontDestroyOnLoad(&sceneObject()); }
};
