#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/data/EnumNames.h"
#include "engine/scene/Component.h"

namespace engine {

class FieldContext;
class FieldVisitor;

// Plays clips on its object: its own clip (Play, looped or not) and any
// number of overlapping one-shots.
//
// Timing runs on real (unscaled) time, so the engine's time scale does not
// slow sounds: a clip played in frame N is playing in every later frame whose
// real time since frame N is less than its length (divided by the pitch);
// from the first frame at or past that, a non-looped clip is over. One-shots
// count as playing too. A muted source still plays (and counts), unheard.
// Playing needs the source enabled on an active object; disabling it or
// deactivating its object stops everything, and enabling it plays its clip
// when it plays on awake.
//
// Authored fields: "clip" (an AudioClip asset), "loop", "volume", "pitch",
// "mute", "playOnAwake", "spatialBlend", "minDistance", "maxDistance",
// "rolloff"; out-of-range values are clipped as the setters clip them.
//
// Errors: run time: playing while disabled, inactive or without a clip logs and plays nothing.
class AudioSource : public Component {
 public:
  enum class Rolloff { Logarithmic, Linear };

  AudioSource() : Component(ComponentKind::Passive) {}

  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  // A new clip stops the one playing.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float Volume() const { return volume_; }
  void SetVolume(float volume);  // clipped to [0, 1]
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);  // clipped to [-3, 3]; the magnitude sets the speed
  bool Mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool v) { playOnAwake_ = v; }
  // 0: heard the same everywhere (2D); 1: fully placed in the world (3D).
  float SpatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend);
  float MinDistance() const { return minDistance_; }
  void SetMinDistance(float d) { minDistance_ = d > 0.0f ? d : 0.0f; }
  float MaxDistance() const { return maxDistance_; }
  void SetMaxDistance(float d) { maxDistance_ = d; }
  Rolloff GetRolloff() const { return rolloff_; }
  void SetRolloff(Rolloff r) { rolloff_ = r; }

  // Plays the clip from its start (nothing without a clip). Logs a warning
  // and plays nothing while the source is disabled or its object inactive.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Plays `clip` over whatever plays, at volume x volumeScale (the scale may
  // exceed 1). A missing clip logs an error.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

  bool IsPlaying() const;
  bool IsPaused() const { return paused_; }
  // Seconds into the own clip (wrapped for a loop); 0 when it is not playing.
  float Time() const;
  // The volume a listener hears now: 0 when muted, else volume x the
  // listener volume x the distance rolloff (by the spatial blend).
  float AudibleVolume() const;

  void OnEnable() override;
  void OnDisable() override;

  void Fields(FieldVisitor& v);
  void OnFieldsSet(FieldContext& ctx);

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    double basePosition = 0.0;  // seconds into the clip at baseTime
    double baseTime = 0.0;
    float scale = 1.0f;
  };
  double Now() const;
  double PositionOf(const Voice& v) const;
  bool Sounding(const Voice& v, bool loop) const;
  void Rebase();
  bool CanPlay(const char* what) const;

  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool mute_ = false;
  bool playOnAwake_ = true;
  float spatialBlend_ = 0.0f;
  float minDistance_ = 1.0f;
  float maxDistance_ = 500.0f;
  Rolloff rolloff_ = Rolloff::Logarithmic;

  bool playing_ = false;
  bool paused_ = false;
  Voice main_;
  std::vector<Voice> oneShots_;
};

ENGINE_ENUM_NAMES(AudioSource::Rolloff, Logarithmic, Linear)

}  // namespace engine
