/*
 * Playback is computed from the engine's unscaled clock instead of being stepped each frame: a
 * voice holds a position and the clock time at which it was true, and queries extrapolate from the
 * two. Play and PlayOneShot start voices, and a change of speed or a pause first folds the elapsed
 * time into them. Starts, stops, pauses and resumes are passed to the audio module's backend when
 * there is a module; the timing here does not depend on it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
// Frame times add up in floating point; a clip counts as over once within
// this much of its end, so a 0.3 s clip is over after three 0.1 s frames.
constexpr double kEndTolerance = 1e-5;

AudioBackend* BackendNow() {
  AudioModule* m = Engine::Current().GetModule<AudioModule>();
  return m ? &m->Backend() : nullptr;
}
}  // namespace

double AudioSource::Now() const {
  return Engine::Current().Clock().unscaledTime;
}

// At pitch 1.5, a voice based at 2 s when the clock read 10 is at 2 + 2 * 1.5 = 5 s when it reads
// 12. A negative pitch also moves forward, and at pitch 0 the voice stays where it is.
double AudioSource::PositionOf(const Voice& v) const {
  if (paused_) return v.basePosition;
  return v.basePosition + (Now() - v.baseTime) * std::fabs(pitch_);
}

bool AudioSource::Sounding(const Voice& v, bool loop) const {
  if (!v.clip || v.clip->length <= 0.0f) return false;
  return loop || PositionOf(v) + kEndTolerance < v.clip->length;
}

// Reads the pitch and paused state still in force, so SetPitch and Pause call it before changing
// either; afterwards, time already played would be counted at the new speed or lost.
void AudioSource::Rebase() {
  const double now = Now();
  main_.basePosition = PositionOf(main_);
  main_.baseTime = now;
  for (Voice& v : oneShots_) {
    v.basePosition = PositionOf(v);
    v.baseTime = now;
  }
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  if (playing_) {
    playing_ = false;
    if (AudioBackend* b = BackendNow()) b->OnStop(*this);
  }
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::isnan(volume) ? 0.0f : math::Clamp01(volume);
}

void AudioSource::SetPitch(float pitch) {
  if (std::isnan(pitch)) return;
  Rebase();
  pitch_ = math::Clamp(pitch, -3.0f, 3.0f);
}

void AudioSource::SetSpatialBlend(float blend) {
  spatialBlend_ = std::isnan(blend) ? 0.0f : math::Clamp01(blend);
}

bool AudioSource::CanPlay(const char* what) const {
  if (IsActiveAndEnabled()) return true;
  Log::Warning(std::string("Cannot ") + what + " on '" + sceneObject().Name() +
               "': the audio source is disabled or its object is inactive");
  return false;
}

void AudioSource::Play() {
  if (!CanPlay("play") || !clip_) return;
  playing_ = true;
  paused_ = false;
  main_ = Voice{clip_, 0.0, Now(), 1.0f};
  if (AudioBackend* b = BackendNow()) b->OnPlay(*this, *clip_, 1.0f, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip) {
    Log::Error("PlayOneShot was called with no clip on '" + sceneObject().Name() + "'");
    return;
  }
  if (!CanPlay("play a one-shot")) return;
  // Finished one-shots are dropped only here and in Stop; without this the list would grow with
  // each shot.
  std::erase_if(oneShots_, [this](const Voice& v) { return !Sounding(v, false); });
  // The comparison is false for NaN, so NaN and negative scales both become 0.
  const float scale = volumeScale > 0.0f ? volumeScale : 0.0f;
  oneShots_.push_back(Voice{clip, 0.0, Now(), scale});
  if (AudioBackend* b = BackendNow()) b->OnPlay(*this, *clip, scale, true);
}

void AudioSource::Stop() {
  // playing_ stays true after a clip runs out, so a finished clip still leads to OnStop, while a
  // source with nothing started sends none.
  const bool any = playing_ || !oneShots_.empty();
  playing_ = false;
  paused_ = false;
  oneShots_.clear();
  if (any) {
    if (AudioBackend* b = BackendNow()) b->OnStop(*this);
  }
}

void AudioSource::Pause() {
  if (paused_ || !IsPlaying()) return;
  Rebase();
  paused_ = true;
  if (AudioBackend* b = BackendNow()) b->OnPause(*this);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  // Pause froze the positions; moving only the base times leaves the paused time out.
  const double now = Now();
  main_.baseTime = now;
  for (Voice& v : oneShots_) v.baseTime = now;
  if (AudioBackend* b = BackendNow()) b->OnUnpause(*this);
}

bool AudioSource::IsPlaying() const {
  if (paused_) return false;
  if (playing_ && Sounding(main_, loop_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [this](const Voice& v) { return Sounding(v, false); });
}

float AudioSource::Time() const {
  if (!playing_ || !main_.clip || main_.clip->length <= 0.0f) return 0.0f;
  const double len = main_.clip->length;
  const double pos = PositionOf(main_);
  if (loop_) return static_cast<float>(std::fmod(pos, len));
  return pos + kEndTolerance < len ? static_cast<float>(pos) : 0.0f;
}

float AudioSource::AudibleVolume() const {
  if (mute_) return 0.0f;
  float v = volume_ * AudioListener::Volume();
  const AudioListener* listener = AudioListener::Current();
  if (spatialBlend_ > 0.0f && listener != nullptr) {
    const float d = math::Distance(listener->transform().Position(), transform().Position());
    // The floor keeps the division below defined when the minimum distance is 0, and hi is raised
    // to lo when the maximum is smaller.
    const float lo = std::max(minDistance_, 1e-6f);
    const float hi = std::max(maxDistance_, lo);
    float gain = 1.0f;
    if (rolloff_ == Rolloff::Logarithmic) {
      // With lo 1 and hi 500, a distance of 4 gives 1 / 4 = 0.25.
      gain = lo / math::Clamp(d, lo, hi);
    } else if (hi > lo) {
      gain = 1.0f - math::Clamp01((d - lo) / (hi - lo));
    }
    // At blend 0.5, a gain of 0.25 becomes 1 - 0.75 * 0.5 = 0.625.
    v *= math::LerpUnclamped(1.0f, gain, spatialBlend_);
  }
  return v;
}

void AudioSource::Fields(FieldVisitor& v) {
  v.Field("clip", clip_);
  v.Field("loop", loop_);
  v.Field("volume", volume_);
  v.Field("pitch", pitch_);
  v.Field("mute", mute_);
  v.Field("playOnAwake", playOnAwake_);
  v.Field("spatialBlend", spatialBlend_);
  v.Field("minDistance", minDistance_);
  v.Field("maxDistance", maxDistance_);
  v.Field("rolloff", rolloff_);
}

void AudioSource::OnFieldsSet(FieldContext&) {
  SetVolume(volume_);
  SetPitch(pitch_);
  SetSpatialBlend(spatialBlend_);
  SetMinDistance(minDistance_);
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

}  // namespace engine
