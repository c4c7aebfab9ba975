#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/HeadlessAudioBackend.h"

namespace engine {

// The speakers: an SDL2 audio device that mixes every sounding source's
// clips (their WAV files under the data folder) with the source's volume, the
// listener volume, the distance rolloff and looping, mono at 22050 Hz. It
// keeps the record of what played as the headless backend does, so the game
// reports the same either way.
//
// Clip files are read on their first play and kept; a clip without a file,
// or whose file cannot be read (logged once), is timed and recorded but not
// heard. Volumes, pitches and places follow the sources once a frame
// (Update); the device thread only mixes.
class SdlAudioOutput : public HeadlessAudioBackend {
 public:
  static constexpr int kOutputRate = 22050;

  explicit SdlAudioOutput(std::filesystem::path dataFolder);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  // Opens the default output device; false with `error` when there is none.
  bool Open(std::string& error);

  void OnPlay(const AudioSource& source, const AudioClip& clip, float volumeScale,
              bool oneShot) override;
  void OnStop(const AudioSource& source) override;
  void OnPause(const AudioSource& source) override;
  void OnUnpause(const AudioSource& source) override;
  void OnSourceDestroyed(const AudioSource& source) override;
  void Update() override;

 private:
  struct Samples {
    std::vector<float> data;
    int frequency = 0;
  };
  struct VoiceOf {
    const AudioSource* source = nullptr;
    std::shared_ptr<const Samples> samples;
    float scale = 1.0f;
    bool oneShot = false;
  };
  static void Callback(void* self, unsigned char* stream, int bytes);
  std::shared_ptr<const Samples> Load(const AudioClip& clip);
  void SetPaused(const AudioSource& source, bool paused);
  void Erase(const AudioSource& source, bool mainOnly);

  std::filesystem::path dataFolder_;
  unsigned int device_ = 0;
  bool sdlStarted_ = false;
  std::map<std::string, std::shared_ptr<const Samples>> cache_;  // by file; null: unreadable
  std::mutex mutex_;  // guards mix_ and voices_ (the device thread mixes)
  std::vector<MixVoice> mix_;
  std::vector<VoiceOf> voices_;  // beside mix_, index for index
};

}  // namespace engine
