#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource;

// Where the sources' plays go: a real output device, or the headless
// recorder. Calls come from the main thread as sources change.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // `oneShot` plays overlap the source's own clip; `volumeScale` is the
  // one-shot's scale (1 for Play).
  virtual void OnPlay(const AudioSource& source, const AudioClip& clip, float volumeScale,
                      bool oneShot) = 0;
  virtual void OnStop(const AudioSource& source) {}
  virtual void OnPause(const AudioSource& source) {}
  virtual void OnUnpause(const AudioSource& source) {}
  // The source is about to be freed: forget everything of it.
  virtual void OnSourceDestroyed(const AudioSource& source) {}
  // Once a frame, at its end: a real output follows the sources' volumes,
  // pitches and places here.
  virtual void Update() {}
};

}  // namespace engine
