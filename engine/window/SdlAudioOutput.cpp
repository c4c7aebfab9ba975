/*
 * Plays the game's sounds through an SDL device. The game side adds, changes and removes voices,
 * while SDL's thread calls Callback to mix them; mutex_ stands between the two. Each voice is
 * split over mix_, which the mixer reads, and voices_, which remembers the source and keeps the
 * samples alive, so both lists must be changed together. Update brings playing voices in line with
 * their sources and drops the finished ones.
 */
#include "engine/window/SdlAudioOutput.h"

#include <SDL.h>

#include <cmath>
#include <span>

#include "engine/audio/AudioSource.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace engine {

SdlAudioOutput::SdlAudioOutput(std::filesystem::path dataFolder)
    : dataFolder_(std::move(dataFolder)) {}

SdlAudioOutput::~SdlAudioOutput() {
  // Closing the device ends the callbacks before the members they use are destroyed.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::Open(std::string& error) {
  if (device_ != 0) return true;
  // Remembered separately from the device, so a retry after a failed open does not start the
  // subsystem twice.
  if (!sdlStarted_) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = std::string("SDL audio cannot start: ") + SDL_GetError();
      return false;
    }
    sdlStarted_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = kOutputRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  // 512 frames at 22050 Hz is about 23 ms of sound for each callback.
  want.samples = 512;
  want.callback = &SdlAudioOutput::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts to the device
  if (device_ == 0) {
    error = std::string("no audio output device: ") + SDL_GetError();
    return false;
  }
  // SDL opens devices paused; callbacks start here.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioOutput::Callback(void* self, unsigned char* stream, int bytes) {
  auto* out = static_cast<SdlAudioOutput*>(self);
  std::span<float> samples(reinterpret_cast<float*>(stream), size_t(bytes) / sizeof(float));
  // Held for the whole mix, so the lists cannot be reallocated and samples cannot be freed midway.
  std::lock_guard lock(out->mutex_);
  MixVoices(out->mix_, samples);
}

std::shared_ptr<const SdlAudioOutput::Samples> SdlAudioOutput::Load(const AudioClip& clip) {
  if (clip.file.empty()) return nullptr;
  auto found = cache_.find(clip.file);
  if (found != cache_.end()) return found->second;
  WavSamples wav;
  std::string error;
  std::shared_ptr<Samples> samples;
  if (ReadWav(dataFolder_ / clip.file, wav, error)) {
    samples = std::make_shared<Samples>(Samples{std::move(wav.samples), wav.frequency});
  } else {
    Log::Error("The clip '" + clip.name + "' is not heard: " + error);
  }
  // The null of a failed read is stored too, which keeps later plays from reading and logging it
  // again.
  cache_[clip.file] = samples;
  return samples;
}

void SdlAudioOutput::OnPlay(const AudioSource& source, const AudioClip& clip, float volumeScale,
                            bool oneShot) {
  HeadlessAudioBackend::OnPlay(source, clip, volumeScale, oneShot);
  // Loaded before locking, so reading a file does not hold up the device thread. cache_ is outside
  // the mutex and belongs to the thread that calls OnPlay.
  std::shared_ptr<const Samples> samples = Load(clip);
  std::lock_guard lock(mutex_);
  // A new main clip replaces the source's earlier one and leaves its one-shots sounding. This
  // comes before the return below, so an unreadable clip still ends the previous one.
  if (!oneShot) Erase(source, true);
  if (!samples || samples->data.empty()) return;
  MixVoice v;
  // A raw pointer into the vector that the shared_ptr in voices_ keeps alive.
  v.samples = samples->data.data();
  v.count = samples->data.size();
  // Source samples to advance for each output sample: a 44100 Hz clip at pitch 1 gives 2, at pitch
  // -0.5 gives 1, as the sign is dropped.
  v.step = double(samples->frequency) / kOutputRate * std::fabs(source.Pitch());
  v.gain = source.AudibleVolume() * volumeScale;
  v.loop = !oneShot && source.Loop();
  mix_.push_back(v);
  voices_.push_back(VoiceOf{&source, std::move(samples), volumeScale, oneShot});
}

// The caller must hold mutex_. Walking backwards means an erase shifts only entries already
// visited.
void SdlAudioOutput::Erase(const AudioSource& source, bool mainOnly) {
  for (size_t i = mix_.size(); i-- > 0;) {
    if (voices_[i].source == &source && !(mainOnly && voices_[i].oneShot)) {
      mix_.erase(mix_.begin() + long(i));
      voices_.erase(voices_.begin() + long(i));
    }
  }
}

void SdlAudioOutput::OnStop(const AudioSource& source) {
  std::lock_guard lock(mutex_);
  Erase(source, false);
}

// Update reads through the stored source pointers, so a source's voices must go before it does.
void SdlAudioOutput::OnSourceDestroyed(const AudioSource& source) { OnStop(source); }

void SdlAudioOutput::SetPaused(const AudioSource& source, bool paused) {
  std::lock_guard lock(mutex_);
  for (size_t i = 0; i < mix_.size(); ++i) {
    if (voices_[i].source == &source) mix_[i].paused = paused;
  }
}

void SdlAudioOutput::OnPause(const AudioSource& source) { SetPaused(source, true); }
void SdlAudioOutput::OnUnpause(const AudioSource& source) { SetPaused(source, false); }

void SdlAudioOutput::Update() {
  std::lock_guard lock(mutex_);
  for (size_t i = mix_.size(); i-- > 0;) {
    if (mix_[i].finished) {
      mix_.erase(mix_.begin() + long(i));
      voices_.erase(voices_.begin() + long(i));
      continue;
    }
    const VoiceOf& v = voices_[i];
    // Recomputed from the scale given at play time, so repeated updates do not compound it.
    mix_[i].gain = v.source->AudibleVolume() * v.scale;
    mix_[i].step = double(v.samples->frequency) / kOutputRate * std::fabs(v.source->Pitch());
    if (!v.oneShot) mix_[i].loop = v.source->Loop();
  }
}

}  // namespace engine
