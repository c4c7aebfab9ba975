#pragma once

#include "engine/runtime/EngineModule.h"

namespace engine {

// Steps every active, enabled animator once a frame in the OnAfterRoutines
// phase, in creation order (see Animator for what a step does).
class AnimationModule : public EngineModule {
 public:
  void OnAfterRoutines() override;
};

}  // namespace engine
