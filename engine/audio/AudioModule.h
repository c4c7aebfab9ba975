#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

class HeadlessAudioBackend;

// The audio output of the engine: the backend sources report to (the
// headless recorder unless a real one is set) and the listener volume.
// Sources keep their own timing; at the end of each frame the backend is
// told to follow them (a real output updates volumes and places then).
class AudioModule : public EngineModule {
 public:
  AudioModule();
  ~AudioModule() override;

  AudioBackend& Backend() { return *backend_; }
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  // The recorder, when it is the backend (null otherwise).
  HeadlessAudioBackend* Recorder();

  float ListenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);

  void OnEndOfFrame() override { backend_->Update(); }
  void OnComponentDestroyed(Component& component) override;

 private:
  std::unique_ptr<AudioBackend> backend_;
  float listenerVolume_ = 1.0f;
};

}  // namespace engine
