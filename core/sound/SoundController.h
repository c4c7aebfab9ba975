#pragma once

#include "core/IPausable.h"
#include "core/sound/SoundEventRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

// A creature's voice on one audio source. A request is dropped while the
// controller is inactive or sound is off, when it repeats the looped event
// that plays, or while the source plays an event of at least its priority;
// otherwise the new event replaces whatever plays (a random clip of it,
// looped as the event says).
class SoundController : public engine::Component, public IPausable {
 public:
  void PlayEvent(Sound::SoundEvent* soundEvent);
  // The registry's event of the kind, when there is a registry and an event.
  void PlayEvent(SoundEventType type);
  // Silent and stopped until Resume.
  void Pause() override;
  void Resume() override;
  // Takes no more requests but lets what plays finish (a death cry).
  void DisableWithoutInterruption() { isActive_ = false; }

  bool IsActive() const { return isActive_; }
  Sound::SoundEvent* CurrentEvent() const { return currentEvent_.Get(); }

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<engine::AudioSource> audioSource_;
  engine::Ref<Sound::SoundEventRegistry> soundEventRegistry_;
  bool isActive_ = true;
  engine::Ref<Sound::SoundEvent> currentEvent_;
};
