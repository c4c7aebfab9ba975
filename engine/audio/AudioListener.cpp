/*
 * Finds the listener in use and passes the overall volume through to the audio module, which holds
 * the value.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace engine {

AudioListener* AudioListener::Current() {
  for (AudioListener* l : Engine::Current().FindAll<AudioListener>()) {
    // With several usable listeners, the order of FindAll decides; nullptr means none is active
    // and enabled.
    if (l->IsActiveAndEnabled()) return l;
  }
  return nullptr;
}

float AudioListener::Volume() {
  AudioModule* m = Engine::Current().GetModule<AudioModule>();
  return m ? m->ListenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
  if (AudioModule* m = Engine::Current().GetModule<AudioModule>()) {
    m->SetListenerVolume(volume);
  } else {
    Log::Error("The listener volume cannot be set: the audio module is not installed");
  }
}

}  // namespace engine
