#pragma once

#include "core/SingletonBehaviour.h"
#include "engine/data/EnumNames.h"

// The kinds of haptic pulse: light, medium and heavy impacts and a selection
// tick.
enum class TapticTypes { Light = 0, Medium = 1, Heavy = 2, Click = 3 };

ENGINE_ENUM_NAMES(TapticTypes, Light, Medium, Heavy, Click)

// Stand-in: haptics. No pulse is sent yet; the pulses, their setting and the
// minimum interval between them come with the player's haptics.
class VibrateSystem : public SingletonBehaviour<VibrateSystem> {
 public:
  // A pulse of the given kind (none is sent yet).
  void TryToTaptic(TapticTypes type) { (void)type; }

 protected:
  void AfterInit() override { engine::DontDestroyOnLoad(&sceneObject()); }
};
