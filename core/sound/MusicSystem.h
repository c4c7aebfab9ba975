#pragma once

#include <memory>
#include <vector>

#include "core/IEventable.h"
#include "core/IPausable.h"
#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/data/EnumNames.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"

// The game scene's music and ambience. The ambience source (a loop playing
// on awake) is on only for NatureOnly or Both, the music source only for
// MusicOnly or Both, and either only while sound is on; this is set on the
// first frame and whenever the pause window changes the sound switch.
//
// At each new game hour with music on, the first schedule entry for that
// hour plays its piece once, 0 to 10 seconds later (dropped if sound went off
// meanwhile). A pause or a time skip mutes both sources; the end of it
// unmutes them.
class MusicSystem : public engine::Component, public IEventable, public IPausable {
 public:
  enum class AmbientType { None = 0, MusicOnly = 1, NatureOnly = 2, Both = 3 };

  struct DailyMusicData {
    int StartHour = 0;
    std::shared_ptr<const engine::AudioClip> Clip;
    void Fields(engine::FieldVisitor& v);
  };

  // The longest wait, in seconds, before an hour's piece starts.
  static constexpr float MaxMusicDelay = 10.0f;

  void UpdateSoundSettings();
  // The schedule entry chosen last (-1 before the first).
  int CurrentPlayedMusic() const { return currentPlayedMusic_; }

  void OnNewHour(int hour);
  void Pause() override;
  void Resume() override;
  void SetEvents() override;
  void ClearEvents() override;
  void Start() override { UpdateSoundSettings(); }

  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("PlayMusic", &MusicSystem::PlayMusic);
  }

 private:
  bool HasMusic() const { return type_ == AmbientType::MusicOnly || type_ == AmbientType::Both; }
  bool HasNature() const { return type_ == AmbientType::NatureOnly || type_ == AmbientType::Both; }
  void PlayMusic();
  void SetMuted(bool muted);

  AmbientType type_ = AmbientType::Both;
  engine::Ref<engine::AudioSource> musicSource_;
  engine::Ref<engine::AudioSource> ambientSource_;
  std::vector<DailyMusicData> musicData_;
  int currentPlayedMusic_ = -1;
};

ENGINE_ENUM_NAMES(MusicSystem::AmbientType, None, MusicOnly, NatureOnly, Both)
