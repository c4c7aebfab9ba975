#include "engine/animation/AnimationModule.h"

#include "engine/animation/Animator.h"
#include "engine/runtime/Engine.h"

namespace engine {

void AnimationModule::OnAfterRoutines() {
  Engine& engine = Engine::Current();
  std::vector<Ref<Animator>> animators;
  for (Animator* a : engine.FindAll<Animator>()) animators.emplace_back(a);
  const TimeState& clock = engine.Clock();
  for (const Ref<Animator>& ref : animators) {
    Animator* a = ref.Get();
    if (a == nullptr || !a->IsActiveAndEnabled()) continue;
    a->Step(a->GetUpdateMode() == Animator::UpdateMode::UnscaledTime ? clock.unscaledDeltaTime
                                                                     : clock.deltaTime);
  }
}

}  // namespace engine
