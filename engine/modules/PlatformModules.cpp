/*
 * Adds whichever standard modules the engine lacks, in a fixed order, looking each one up by type
 * first.
 */
#include "engine/modules/PlatformModules.h"

#include "engine/animation/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/input/InputModule.h"
#include "engine/render/ParticleModule.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
template <class M>
void Ensure(Engine& engine) {
  // A module that is already present is kept, so repeating the call does not add a duplicate.
  if (engine.GetModule<M>() == nullptr) engine.AddModule<M>();
}
}  // namespace

void InstallPlatformModules(Engine& engine) {
  Ensure<ScreenState>(engine);
  Ensure<InputModule>(engine);
  Ensure<EventSystem>(engine);
  Ensure<AnimationModule>(engine);
  Ensure<AudioModule>(engine);
  Ensure<ParticleModule>(engine);
}

}  // namespace engine
