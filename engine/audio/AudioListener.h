#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Where sounds are heard from (usually on the player's camera). The first
// active, enabled listener counts.
//
// Errors: run time: SetVolume without the audio module logs an error and changes nothing.
class AudioListener : public Component {
 public:
  AudioListener() : Component(ComponentKind::Passive) {}

  static AudioListener* Current();
  // The overall volume of everything heard, in [0, 1] (1 without the audio
  // module).
  static float Volume();
  static void SetVolume(float volume);
};

}  // namespace engine
