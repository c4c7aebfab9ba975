/*
 * Loads a voice event's authored clips, loop flag and priority, reports an error if a clip is
 * null, and hands out a random clip on request.
 */
#include "core/sound/SoundEvent.h"

#include "core/common/ExtensionMethods.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"

namespace Sound {

void SoundEvent::Fields(engine::FieldVisitor& v) {
  v.Field("_audioClips", audioClips_);
  v.Field("IsLooped", IsLooped);
  v.Field("Priority", Priority);
}

std::shared_ptr<const engine::AudioClip> SoundEvent::AudioClip() const {
  return Common::ExtensionMethods::PickRandom(audioClips_);
}

void SoundEvent::OnFieldsSet(engine::FieldContext& ctx) {
  for (const auto& clip : audioClips_) {
    if (!clip) {
      auto scope = ctx.Enter("_audioClips");
      ctx.Error("a sound event's clips are all set (a null clip would play nothing)");
      // One error covers the whole list, however many of its clips are null.
      break;
    }
  }
}

}  // namespace Sound
