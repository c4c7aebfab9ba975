/*
 * Plays scheduled music over a steady ambience. The hour event picks a schedule entry and books a
 * delayed call to PlayMusic, which reads the choice back from currentPlayedMusic_. The sound
 * switch acts on the sources' enabled state, while pauses and time skips act on their mute state,
 * so neither overwrites the other.
 */
#include "core/sound/MusicSystem.h"

#include "core/TimeSystem.h"
#include "core/sound/SoundSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/FieldCodec.h"
#include "engine/util/Random.h"
#include "progression/ui/PauseUI.h"

void MusicSystem::DailyMusicData::Fields(engine::FieldVisitor& v) {
  v.Field("StartHour", StartHour);
  v.Field("Clip", Clip);
}

void MusicSystem::Fields(engine::FieldVisitor& v) {
  v.Field("_type", type_);
  v.Field("_musicSource", musicSource_);
  v.Field("_ambientSource", ambientSource_);
  v.Field("_musicData", musicData_);
}

void MusicSystem::UpdateSoundSettings() {
  const bool on = SoundSystem::IsActive();
  // With NatureOnly and sound on, the ambience is enabled and the music disabled; with sound off
  // both are disabled.
  if (engine::AudioSource* ambient = ambientSource_.Get()) ambient->SetEnabled(on && HasNature());
  if (engine::AudioSource* music = musicSource_.Get()) music->SetEnabled(on && HasMusic());
}

void MusicSystem::OnNewHour(int hour) {
  if (!SoundSystem::IsActive() || !HasMusic()) return;
  for (size_t i = 0; i < musicData_.size(); ++i) {
    // An hour without an entry changes nothing, so a piece that is still playing goes on.
    if (musicData_[i].StartHour != hour) continue;
    currentPlayedMusic_ = static_cast<int>(i);
    // The name must match the one registered in DeclareCalls.
    CallLater("PlayMusic", engine::Random::Shared().Range(0.0f, MaxMusicDelay));
    return;
  }
}

void MusicSystem::PlayMusic() {
  engine::AudioSource* music = musicSource_.Get();
  // Checked again because the call comes seconds after the choice: sound may have been switched
  // off since. The index test also covers the initial -1.
  if (!SoundSystem::IsActive() || music == nullptr || currentPlayedMusic_ < 0 ||
      currentPlayedMusic_ >= static_cast<int>(musicData_.size())) {
    return;
  }
  if (!music->IsActiveAndEnabled()) return;
  music->SetClip(musicData_[static_cast<size_t>(currentPlayedMusic_)].Clip);
  // One pass only; the source then stays quiet until another scheduled hour.
  music->SetLoop(false);
  music->Play();
}

void MusicSystem::SetMuted(bool muted) {
  if (engine::AudioSource* music = musicSource_.Get()) music->SetMute(muted);
  if (engine::AudioSource* ambient = ambientSource_.Get()) ambient->SetMute(muted);
}

void MusicSystem::Pause() { SetMuted(true); }
void MusicSystem::Resume() { SetMuted(false); }

void MusicSystem::SetEvents() {
  TimeSystem::NewHour.Add(this, &MusicSystem::OnNewHour);
  TimeSystem::OnStartSkipping.Add(this, &MusicSystem::Pause);
  TimeSystem::OnFinishSkipping.Add(this, &MusicSystem::Resume);
  PauseUI::OnChangeSound.Add(this, &MusicSystem::UpdateSoundSettings);
}

void MusicSystem::ClearEvents() {
  TimeSystem::NewHour.Remove(this, &MusicSystem::OnNewHour);
  TimeSystem::OnStartSkipping.Remove(this, &MusicSystem::Pause);
  TimeSystem::OnFinishSkipping.Remove(this, &MusicSystem::Resume);
  PauseUI::OnChangeSound.Remove(this, &MusicSystem::UpdateSoundSettings);
}
