#pragma once

#include "core/SingletonBehaviour.h"

// Stand-in: the player's sounds. It plays nothing yet; the one-shots and
// their event handlers come with sound and music.
class SoundSystem : public SingletonBehaviour<SoundSystem> {
 public:
  void TryToClick() {}

 protected:
  void AfterInit() override { engine::DontDestroyOnLoad(&sceneObject()); }
};
