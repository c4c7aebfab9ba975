#pragma once

#include "engine/runtime/EngineModule.h"

namespace engine {

// Steps every active, enabled particle system at the end of each frame.
class ParticleModule : public EngineModule {
 public:
  void OnEndOfFrame() override;
};

}  // namespace engine
