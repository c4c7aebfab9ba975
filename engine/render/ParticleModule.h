#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

class ParticleSystem;

// Steps the running particle systems at the end of each frame: those enabled
// on an active object that play or still have live particles, in the order
// they started running. A system wakes the module when it may have begun to
// run (it plays, emits or is enabled); the module lets a system go when it
// finds it idle, disabled or on an inactive object, so a frame costs what the
// effects on screen cost rather than what the scene holds.
class ParticleModule : public EngineModule {
 public:
  void OnEndOfFrame() override;
  void Wake(ParticleSystem& system);

 private:
  std::vector<Ref<ParticleSystem>> running_;
  bool scanned_ = false;  // the systems that ran before the module came are picked up
};

}  // namespace engine
