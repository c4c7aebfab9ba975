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
  // Silent and stopped until Resume, which brings back only what the pause
  // stopped: a voice switched off for good stays off.
  void Pause() override;
  void Resume() override;
  // Takes no more requests, ever, but lets what plays finish (a death cry).
  void DisableWithoutInterruption() {
    isActive_ = false;
    disabled_ = true;
  }
  // The voice kinds of the creature (its species' registry).
  void SetSoundEventRegistry(Sound::SoundEventRegistry* registry) { soundEventRegistry_ = registry; }

  bool IsActive() const { return isActive_; }
  Sound::SoundEvent* CurrentEvent() const { return currentEvent_.Get(); }

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<engine::AudioSource> audioSource_;
  engine::Ref<Sound::SoundEventRegistry> soundEventRegistry_;
  bool isActive_ = true;
  bool disabled_ = false;
  engine::Ref<Sound::SoundEvent> currentEvent_;
};
