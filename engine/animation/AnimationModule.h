#pragma once

#include "engine/modules/ComponentList.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

class Animator;

// Steps every active, enabled animator once a frame in the OnAfterRoutines
// phase, in the order they woke (see Animator for what a step does).
class AnimationModule : public EngineModule {
 public:
  void OnAfterRoutines() override;
  void Register(Animator* animator);

 private:
  ComponentList<Animator> animators_;
};

}  // namespace engine
