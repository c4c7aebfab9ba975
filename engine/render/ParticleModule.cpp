#include "engine/render/ParticleModule.h"

#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"

namespace engine {

void ParticleModule::Wake(ParticleSystem& system) {
  if (system.running_) return;
  system.running_ = true;
  running_.emplace_back(&system);
}

void ParticleModule::OnEndOfFrame() {
  Engine& engine = Engine::Current();
  if (!scanned_) {
    scanned_ = true;
    for (ParticleSystem* p : engine.FindAll<ParticleSystem>(true)) {
      if (p->HasLiveParticles()) Wake(*p);
    }
  }
  const TimeState& clock = engine.Clock();
  const size_t count = running_.size();
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    ParticleSystem* p = running_[i].Get();
    if (p == nullptr) continue;
    bool keep = false;
    // A system that stops being enabled on an active object is cleared; it
    // wakes the module again when it is enabled.
    if (p->IsActiveAndEnabled()) {
      p->Simulate(p->UseUnscaledTime() ? clock.unscaledDeltaTime : clock.deltaTime);
      keep = p->HasLiveParticles();
    }
    p->running_ = keep;
    if (keep) running_[kept++] = running_[i];
  }
  // Systems woken during the pass came after `count`; they stay.
  running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(kept),
                 running_.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace engine
