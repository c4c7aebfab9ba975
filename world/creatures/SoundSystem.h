#pragma once

#include "core/SingletonBehaviour.h"

class SoundController;

namespace AI {

// The creatures' sound registry of a game scene (one per scene). It keeps
// nothing yet: a creature's voice plays through its own SoundController, and
// no creature registers here.
class SoundSystem : public SingletonBehaviour<SoundSystem> {
 public:
  void Register(SoundController* /*controller*/) {}
};

}  // namespace AI
