#include "engine/render/ParticleModule.h"

#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"

namespace engine {

void ParticleModule::Register(ParticleSystem* system) {
  systems_.Add(system);
}

void ParticleModule::OnEndOfFrame() {
  const TimeState& clock = Engine::Current().Clock();
  systems_.ForEach([&](ParticleSystem& p) {
    if (p.IsActiveAndEnabled()) {
      p.Simulate(p.UseUnscaledTime() ? clock.unscaledDeltaTime : clock.deltaTime);
    }
  });
}

}  // namespace engine
