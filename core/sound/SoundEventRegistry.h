#pragma once

#include <map>
#include <vector>

#include "core/sound/SoundEvent.h"
#include "core/sound/SoundEventType.h"
#include "engine/core/Ref.h"
#include "engine/data/Asset.h"
#include "engine/data/FieldVisitor.h"

namespace Sound {

// One row of a registry: a voice kind and the event that voices it.
class SoundEventTypePair {
 public:
  SoundEventType Type = SoundEventType::Undefined;
  engine::Ref<SoundEvent> Event;

  void Fields(engine::FieldVisitor& v);
};

// A creature's voice (type "SoundEventRegistry"): which sound event each kind
// plays. The lookup table is rebuilt from the list whenever the list is set;
// when a kind is listed twice, the first row counts.
class SoundEventRegistry : public engine::Asset {
 public:
  // The registered event of the kind, or null.
  SoundEvent* GetSoundEvent(SoundEventType type) const;
  // Replaces the list (and the lookup table).
  void SetSoundList(std::vector<SoundEventTypePair> list);

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext&) { Rebuild(); }

 private:
  void Rebuild();

  std::vector<SoundEventTypePair> soundList_;
  std::map<SoundEventType, engine::Ref<SoundEvent>> soundEventDictionary_;
};

}  // namespace Sound
