/*
 * Stores each pulse with the current engine's frame count, or 0 when no engine is current.
 */
#include "engine/services/FakeHapticsService.h"

#include "engine/runtime/Engine.h"

namespace engine {

void FakeHapticsService::Pulse(HapticPulse pulse) {
  const long long frame = Engine::HasCurrent() ? Engine::Current().Clock().frameCount : 0;
  pulses_.push_back({pulse, frame});
}

}  // namespace engine
