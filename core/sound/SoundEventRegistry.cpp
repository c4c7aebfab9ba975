/*
 * Turns an authored list of rows into a map for lookup by kind; setting the list in code and
 * loading the fields both end in Rebuild.
 */
#include "core/sound/SoundEventRegistry.h"

#include "engine/data/FieldCodec.h"

namespace Sound {

void SoundEventTypePair::Fields(engine::FieldVisitor& v) {
  v.Field("Type", Type);
  v.Field("Event", Event);
}

void SoundEventRegistry::Fields(engine::FieldVisitor& v) { v.Field("_soundList", soundList_); }

SoundEvent* SoundEventRegistry::GetSoundEvent(SoundEventType type) const {
  const auto found = soundEventDictionary_.find(type);
  return found == soundEventDictionary_.end() ? nullptr : found->second.Get();
}

void SoundEventRegistry::SetSoundList(std::vector<SoundEventTypePair> list) {
  soundList_ = std::move(list);
  Rebuild();
}

void SoundEventRegistry::Rebuild() {
  soundEventDictionary_.clear();
  // try_emplace leaves a key that is already there alone, which is what lets the first row of a
  // repeated kind win.
  for (const SoundEventTypePair& pair : soundList_) soundEventDictionary_.try_emplace(pair.Type, pair.Event);
}

}  // namespace Sound
