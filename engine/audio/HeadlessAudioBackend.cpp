/*
 * Turns each start reported by a source into a record stamped with the current frame and unscaled
 * time, copying names and values so that it outlives the source.
 */
#include "engine/audio/HeadlessAudioBackend.h"

#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {

void HeadlessAudioBackend::OnPlay(const AudioSource& source, const AudioClip& clip,
                                  float volumeScale, bool oneShot) {
  const TimeState& clock = Engine::Current().Clock();
  PlayRecord r;
  r.clip = clip.name;
  r.object = source.sceneObject().Name();
  r.position = source.transform().Position();
  r.volume = source.Volume() * volumeScale;
  r.audibleVolume = source.AudibleVolume() * volumeScale;
  // A one-shot runs through once even on a looping source, so it is not recorded as a loop.
  r.loop = source.Loop() && !oneShot;
  r.oneShot = oneShot;
  r.frame = clock.frameCount;
  r.time = clock.unscaledTime;
  played_.push_back(std::move(r));
}

int HeadlessAudioBackend::CountOf(const std::string& clip) const {
  int n = 0;
  for (const PlayRecord& r : played_) n += r.clip == clip ? 1 : 0;
  return n;
}

}  // namespace engine
