#include "engine/render/ParticleModule.h"

#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"

namespace engine {

void ParticleModule::OnEndOfFrame() {
  Engine& engine = Engine::Current();
  const TimeState& clock = engine.Clock();
  for (ParticleSystem* p : engine.FindAll<ParticleSystem>()) {
    if (!p->IsActiveAndEnabled()) continue;
    p->Simulate(p->UseUnscaledTime() ? clock.unscaledDeltaTime : clock.deltaTime);
  }
}

}  // namespace engine
