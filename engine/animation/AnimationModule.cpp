/*
 * Steps its registered animators after the routines, each with the scaled or unscaled frame time
 * its update mode asks for.
 */
#include "engine/animation/AnimationModule.h"

#include "engine/animation/Animator.h"
#include "engine/runtime/Engine.h"

namespace engine {

void AnimationModule::Register(Animator* animator) {
  animators_.Add(animator);
}

void AnimationModule::OnAfterRoutines() {
  const TimeState& clock = Engine::Current().Clock();
  animators_.ForEach([&](Animator& a) {
    // Skipped animators stay listed, so they go on without registering again.
    if (!a.IsActiveAndEnabled()) return;
    a.Step(a.GetUpdateMode() == Animator::UpdateMode::UnscaledTime ? clock.unscaledDeltaTime
                                                                   : clock.deltaTime);
  });
}

}  // namespace engine
