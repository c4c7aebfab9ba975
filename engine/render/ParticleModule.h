#pragma once

#include "engine/modules/ComponentList.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

class ParticleSystem;

// Steps every active, enabled particle system at the end of each frame, in
// the order they woke.
class ParticleModule : public EngineModule {
 public:
  void OnEndOfFrame() override;
  void Register(ParticleSystem* system);

 private:
  ComponentList<ParticleSystem> systems_;
};

}  // namespace engine
