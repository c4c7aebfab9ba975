#pragma once

#include "core/SingletonBehaviour.h"

// Stand-in: haptics. No pulse is sent yet; the pulses and their setting come
// with the player's haptics.
class VibrateSystem : public SingletonBehaviour<VibrateSystem> {
 protected:
  void AfterInit() override { engine::DontDestroyOnLoad(&sceneObject()); }
};
