/*
 * Decides which sound event a single audio source plays. Requests by kind are looked up in the
 * registry and passed to the pointer overload, which holds all the rules for dropping or
 * replacing.
 */
#include "core/sound/SoundController.h"

#include "core/sound/SoundSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/FieldCodec.h"

void SoundController::Fields(engine::FieldVisitor& v) {
  v.Field("_audioSource", audioSource_);
  v.Field("_soundEventRegistry", soundEventRegistry_);
}

void SoundController::PlayEvent(Sound::SoundEvent* soundEvent) {
  engine::AudioSource* source = audioSource_.Get();
  if (soundEvent == nullptr || source == nullptr || !isActive_) return;
  if (!SoundSystem::IsActive()) return;
  Sound::SoundEvent* current = currentEvent_.Get();
  if (current == soundEvent && soundEvent->IsLooped) return;
  // Equal priority does not interrupt: while an event of priority 2 plays, another 2 is dropped
  // and a 3 takes over. Once the source has stopped, priority no longer counts.
  if (source->IsPlaying() && current != nullptr && current->Priority >= soundEvent->Priority) return;
  currentEvent_ = engine::Ref<Sound::SoundEvent>(soundEvent);
  source->Stop();
  source->SetClip(soundEvent->AudioClip());
  source->SetLoop(soundEvent->IsLooped);
  if (source->IsActiveAndEnabled()) source->Play();
}

void SoundController::PlayEvent(SoundEventType type) {
  if (const Sound::SoundEventRegistry* registry = soundEventRegistry_.Get()) {
    PlayEvent(registry->GetSoundEvent(type));
  }
}

void SoundController::Pause() {
  isActive_ = false;
  if (engine::AudioSource* source = audioSource_.Get()) source->Stop();
}

// disabled_ outlives the pause, so a voice switched off by DisableWithoutInterruption is not
// revived here.
void SoundController::Resume() { isActive_ = !disabled_; }
