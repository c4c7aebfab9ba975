#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/math/Math.h"

namespace engine {

// One sound started by a source, as heard at the moment it started.
struct PlayRecord {
  std::string clip;
  std::string object;          // the source's object
  Vec3 position{0.0f};         // the source's world position
  float volume = 0.0f;         // source volume x one-shot scale
  float audibleVolume = 0.0f;  // as heard: 0 when muted, x listener volume and distance rolloff
  bool loop = false;
  bool oneShot = false;
  long long frame = 0;
  double time = 0.0;  // unscaled seconds since start
};

// Records what played, where and how loud, for tests and the headless game.
class HeadlessAudioBackend : public AudioBackend {
 public:
  void OnPlay(const AudioSource& source, const AudioClip& clip, float volumeScale,
              bool oneShot) override;
  const std::vector<PlayRecord>& Played() const { return played_; }
  int CountOf(const std::string& clip) const;
  void Clear() { played_.clear(); }

 private:
  std::vector<PlayRecord> played_;
};

}  // namespace engine
