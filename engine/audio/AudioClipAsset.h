#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/data/SharedAsset.h"

namespace engine {

class FieldContext;
class FieldVisitor;

// A sound authored in data (type "AudioClip"), named after the asset:
//
//   {"type": "AudioClip", "name": "Axe Hit", "fields": {"length": 0.6}}
//
// The length (seconds, above 0) is what sources time their playing by;
// "channels" (2) and "frequency" (44100) describe the samples for the
// output backend, and "file" (optional) is the WAV file holding them,
// relative to the data folder ("audio/axe-hit.wav"); it may not leave the
// data folder.
//
// Errors: bad data: authoring faults are located load errors of its file.
class AudioClipAsset : public SharedAsset<AudioClip> {
 public:
  void Fields(FieldVisitor& v);
  void OnFieldsSet(FieldContext& ctx);
};

template <>
struct AssetFor<AudioClip> {
  using type = AudioClipAsset;
};

}  // namespace engine
