#include "core/sound/SoundEventRegistry.h"

namespace Sound {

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
  for (const SoundEventTypePair& pair : soundList_) soundEventDictionary_.try_emplace(pair.Type, pair.Event);
}

}  // namespace Sound
