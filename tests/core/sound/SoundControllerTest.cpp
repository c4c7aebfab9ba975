#include "core/sound/SoundController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Settings.h"
#include "core/sound/SoundEvent.h"
#include "core/sound/SoundEventRegistry.h"
#include "core/sound/TimedSoundPlayer.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/data/DataLibrary.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

// A creature's voice on its own source with the owl's registry (Idle: the
// owl's call), and three events made here from the game's clips: a looped
// growl and a bark of priority 1 and a howl of priority 2.
class SoundControllerTest : public ::testing::Test {
 protected:
  SoundControllerTest() : world({folder.Path()}) {
    world.Boot();
    root = world.Build(R"({"name": "Wolf", "components": [
      {"type": "AudioSource", "id": "voice", "fields": {"playOnAwake": false}},
      {"type": "SoundController", "id": "controller", "fields": {
        "_audioSource": "voice", "_soundEventRegistry": "Owl Voice"}},
      {"type": "TimedSoundPlayer", "enabled": false, "fields": {
        "_soundController": "controller", "_soundEventType": "Idle", "_timeToPlay": [3, 5]}}]})");
    controller = root->GetComponent<SoundController>();
    source = root->GetComponent<engine::AudioSource>();
    timed = root->GetComponent<Sound::TimedSoundPlayer>();
    growl = Event("Wind 1", true, 1);
    bark = Event("Click", false, 1);
    howl = Event("Owl Hoot", false, 2);
    world.Run().Step(0.1f);
    Record().Clear();
  }
  static std::unique_ptr<Sound::SoundEvent> Event(const char* clip, bool looped, int priority) {
    auto e = std::make_unique<Sound::SoundEvent>();
    e->SetClips({engine::DataLibrary::Current().FindAsset<engine::AudioClipAsset>(clip)->Shared()});
    e->IsLooped = looped;
    e->Priority = priority;
    return e;
  }
  engine::HeadlessAudioBackend& Record() {
    return *world.Engine().GetModule<engine::AudioModule>()->Recorder();
  }
  std::string Playing() const { return source->IsPlaying() ? source->Clip()->name : ""; }

  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  engine::SceneObject* root = nullptr;
  SoundController* controller = nullptr;
  engine::AudioSource* source = nullptr;
  Sound::TimedSoundPlayer* timed = nullptr;
  std::unique_ptr<Sound::SoundEvent> growl, bark, howl;
};

TEST_F(SoundControllerTest, APlayingEventGivesWayOnlyToAHigherPriority) {
  controller->PlayEvent(growl.get());
  EXPECT_EQ(Playing(), "Wind 1");
  EXPECT_TRUE(source->Loop());
  controller->PlayEvent(growl.get());  // the same looped event: not restarted
  controller->PlayEvent(bark.get());   // equal priority: not interrupted
  EXPECT_EQ(Record().Played().size(), 1u);
  controller->PlayEvent(howl.get());
  EXPECT_EQ(Playing(), "Owl Hoot");
  EXPECT_FALSE(source->Loop());
  EXPECT_EQ(controller->CurrentEvent(), howl.get());
  // Once the howl is over, a lower event plays again.
  for (int i = 0; i < 20; ++i) world.Run().Step(0.1f);
  controller->PlayEvent(bark.get());
  EXPECT_EQ(Playing(), "Click");
  EXPECT_EQ(Record().Played().size(), 3u);
}

TEST_F(SoundControllerTest, KindsAreLookedUpInTheRegistry) {
  controller->PlayEvent(SoundEventType::Idle);
  EXPECT_EQ(Playing(), "Owl Hoot");
  for (int i = 0; i < 20; ++i) world.Run().Step(0.1f);
  controller->PlayEvent(SoundEventType::Attack);  // not registered
  EXPECT_EQ(Record().Played().size(), 1u);

  Sound::SoundEventRegistry registry;
  registry.SetSoundList({{SoundEventType::Attack, howl.get()}, {SoundEventType::Attack, bark.get()}});
  EXPECT_EQ(registry.GetSoundEvent(SoundEventType::Attack), howl.get());  // the first row counts
  EXPECT_EQ(registry.GetSoundEvent(SoundEventType::Death), nullptr);
}

TEST_F(SoundControllerTest, SoundOffPauseAndDisablingDecideWhatIsHeard) {
  Settings::Instance()->Data.Sound = false;
  controller->PlayEvent(howl.get());
  EXPECT_TRUE(Record().Played().empty());
  Settings::Instance()->Data.Sound = true;

  controller->PlayEvent(growl.get());
  controller->Pause();
  EXPECT_FALSE(source->IsPlaying());
  controller->PlayEvent(howl.get());
  EXPECT_EQ(Record().Played().size(), 1u);
  controller->Resume();
  controller->PlayEvent(howl.get());
  EXPECT_EQ(Playing(), "Owl Hoot");
  // A death cry goes on after the voice is switched off; nothing new starts.
  controller->DisableWithoutInterruption();
  EXPECT_TRUE(source->IsPlaying());
  controller->PlayEvent(bark.get());
  EXPECT_EQ(Record().Played().size(), 2u);
  // A pause and its end do not give a silenced (dead) creature its voice back.
  controller->Pause();
  controller->Resume();
  EXPECT_FALSE(controller->IsActive());
  controller->PlayEvent(bark.get());
  EXPECT_EQ(Record().Played().size(), 2u);
}

// The timed player draws whole seconds from [3, 5) and plays its kind through
// the controller once more than that has passed, then draws again.
TEST_F(SoundControllerTest, TheTimedPlayerCallsAtItsDrawnIntervals) {
  timed->SetEnabled(true);
  world.Run().Step(0.1f);  // its first frame: the first draw
  int plays = 0;
  for (int round = 0; round < 4; ++round) {
    const float wait = timed->RandomTime();
    EXPECT_TRUE(wait == 3.0f || wait == 4.0f) << wait;
    int frames = 0;
    while (static_cast<int>(Record().Played().size()) == plays && frames < 100) {
      world.Run().Step(0.1f);
      ++frames;
    }
    ++plays;
    ASSERT_EQ(static_cast<int>(Record().Played().size()), plays);
    EXPECT_NEAR(frames * 0.1f, wait, 0.15f);
    EXPECT_EQ(Record().Played().back().clip, "Owl Hoot");
  }
  timed->Pause();
  for (int i = 0; i < 60; ++i) world.Run().Step(0.1f);
  EXPECT_EQ(static_cast<int>(Record().Played().size()), plays);
}

}  // namespace
