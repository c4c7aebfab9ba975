/*
 * Owns the audio backend, starting with the headless one, and keeps the listener volume within [0,
 * 1].
 */
#include "engine/audio/AudioModule.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/math/Math.h"

namespace engine {

AudioModule::AudioModule() : backend_(std::make_unique<HeadlessAudioBackend>()) {}
AudioModule::~AudioModule() = default;

void AudioModule::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // Null brings back a headless backend, so OnComponentDestroyed still has one to call.
  backend_ = backend ? std::move(backend) : std::make_unique<HeadlessAudioBackend>();
}

HeadlessAudioBackend* AudioModule::Recorder() {
  // Gives nullptr while another kind of backend is installed.
  return dynamic_cast<HeadlessAudioBackend*>(backend_.get());
}

void AudioModule::OnComponentDestroyed(Component& component) {
  if (auto* source = dynamic_cast<AudioSource*>(&component)) backend_->OnSourceDestroyed(*source);
}

void AudioModule::SetListenerVolume(float volume) {
  // NaN is turned to silence before the clamp; 1.5 becomes 1.
  listenerVolume_ = std::isnan(volume) ? 0.0f : math::Clamp01(volume);
}

}  // namespace engine
