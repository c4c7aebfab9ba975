#include "engine/audio/AudioClipAsset.h"

#include "engine/data/FieldCodec.h"

namespace engine {

void AudioClipAsset::Fields(FieldVisitor& v) {
  AudioClip& clip = Value();
  v.Field("length", clip.length);
  v.Field("channels", clip.channels);
  v.Field("frequency", clip.frequency);
}

void AudioClipAsset::OnFieldsSet(FieldContext& ctx) {
  AudioClip& clip = Value();
  clip.name = Name();
  if (!(clip.length > 0.0f)) {
    auto scope = ctx.Enter("length");
    ctx.Error("a clip's length is above 0 seconds (a clip of no length never plays)");
  }
  if (clip.channels < 1) {
    auto scope = ctx.Enter("channels");
    ctx.Error("a clip has at least 1 channel");
  }
  if (clip.frequency < 1) {
    auto scope = ctx.Enter("frequency");
    ctx.Error("a clip's frequency is above 0");
  }
}

}  // namespace engine
