/*
 * Drives a music system through static events (new hours, the sound switch, pauses and time skips)
 * and checks its two audio sources and the audio record. Each test builds the system with a chosen
 * type, which subscribes it and runs its first frame, then raises events and steps the world in
 * 0.1 s frames so that delayed music can start. A system has to be unsubscribed before it is
 * destroyed, which the tests do themselves when they build more than one, and the fixture's
 * destructor does for the last.
 */
#include "core/sound/MusicSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/GameController.h"
#include "core/Settings.h"
#include "core/TimeSystem.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/util/Random.h"
#include "progression/ui/PauseUI.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

// Music with a schedule of its own: two entries for noon (only the first
// counts) and one for the evening, with the game's clips.
constexpr const char* kMusic = R"({
  "name": "Music", "components": [
    {"type": "MusicSystem", "fields": {
      "_type": "%TYPE%", "_musicSource": "music", "_ambientSource": "ambient",
      "_musicData": [{"StartHour": 12, "Clip": "Music Noon"}, {"StartHour": 12, "Clip": "Music Night"},
                     {"StartHour": 18, "Clip": "Music Evening"}]}}],
  "children": [
    {"name": "Music Source", "components": [{"type": "AudioSource", "id": "music",
      "fields": {"playOnAwake": false}}]},
    {"name": "Ambience Source", "components": [{"type": "AudioSource", "id": "ambient", "enabled": false,
      "fields": {"clip": "Ambience Loop", "loop": true}}]}]})";

class MusicSystemTest : public ::testing::Test {
 protected:
  MusicSystemTest() : world({folder.Path()}) { world.Boot(); }
  ~MusicSystemTest() override {
    // Runs before the members are destroyed, so the component still exists here unless a test has
    // destroyed it and set the pointer to null.
    if (music != nullptr) music->ClearEvents();
  }
  // Builds the music of `type` and runs its first frame.
  void Make(const std::string& type) {
    std::string entry = kMusic;
    // The 6 is the length of the placeholder, which is replaced whole by the type's name.
    entry.replace(entry.find("%TYPE%"), 6, type);
    engine::SceneObject* root = world.Build(entry);
    ASSERT_NE(root, nullptr);
    music = root->GetComponent<MusicSystem>();
    music->SetEvents();
    musicSource = root->FindChild("Music Source")->GetComponent<engine::AudioSource>();
    ambientSource = root->FindChild("Ambience Source")->GetComponent<engine::AudioSource>();
    world.Run().Step(0.1f);
  }
  engine::HeadlessAudioBackend& Record() {
    return *world.Engine().GetModule<engine::AudioModule>()->Recorder();
  }
  void SetSound(bool on) { Settings::Instance()->Data.Sound = on; }
  // Runs `seconds` in 0.1 s frames.
  void RunFor(float seconds) {
    // Adding a half rounds to the nearest frame count, so a product just under a whole number does
    // not lose a frame: 10.1 s gives 101 frames.
    for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) world.Run().Step(0.1f);
  }

  // Declared before the world, so the folder exists when the world is given its path and is
  // removed only after the world is gone.
  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  MusicSystem* music = nullptr;
  engine::AudioSource* musicSource = nullptr;
  engine::AudioSource* ambientSource = nullptr;
};

TEST_F(MusicSystemTest, TheTypeAndTheSoundSwitchDecideWhichSourcesAreOn) {
  struct Case {
    const char* type;
    bool sound;
    bool musicOn;
    bool ambienceOn;
  };
  const Case cases[] = {{"Both", true, true, true},       {"MusicOnly", true, true, false},
                        {"NatureOnly", true, false, true}, {"None", true, false, false},
                        {"Both", false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.sound ? " with sound" : " without sound"));
    // Set before the build, because this test raises no switch event and the first frame has to
    // find the setting in place.
    SetSound(c.sound);
    Record().Clear();
    Make(c.type);
    EXPECT_EQ(musicSource->Enabled(), c.musicOn);
    EXPECT_EQ(ambientSource->Enabled(), c.ambienceOn);
    // The ambience loop plays as soon as its source is on.
    EXPECT_EQ(Record().CountOf("Ambience Loop"), c.ambienceOn ? 1 : 0);
    EXPECT_EQ(ambientSource->IsPlaying(), c.ambienceOn);
    music->ClearEvents();
    engine::Destroy(&music->sceneObject());
    // Keeps the destructor away from the destroyed component if the next case fails to build.
    music = nullptr;
    world.Run().Step(0.1f);
  }
}

TEST_F(MusicSystemTest, ThePauseWindowsSoundSwitchTurnsTheSourcesOffAndOn) {
  Make("Both");
  // The event carries no value, so the setting has to change before it is raised.
  SetSound(false);
  PauseUI::OnChangeSound.Invoke();
  EXPECT_FALSE(musicSource->Enabled());
  EXPECT_FALSE(ambientSource->Enabled());
  SetSound(true);
  PauseUI::OnChangeSound.Invoke();
  EXPECT_TRUE(musicSource->Enabled());
  EXPECT_TRUE(ambientSource->IsPlaying());
}

// The hour's first entry plays once, after a delay of 0 to 10 s drawn from
// the engine's random numbers; an hour without an entry plays nothing.
TEST_F(MusicSystemTest, AnHoursPiecePlaysOnceAfterItsRandomDelay) {
  Make("Both");
  for (uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    Record().Clear();
    engine::Random::Shared().Seed(seed);
    // A second generator with the same seed foretells the delay, which holds only while the
    // system's draw is the first one from the shared generator after seeding.
    const float delay = engine::Random(seed).Range(0.0f, MusicSystem::MaxMusicDelay);
    const double start = world.Engine().Clock().unscaledTime;
    TimeSystem::NewHour.Invoke(12);
    // The entry is chosen as soon as the hour comes, before its delay has passed; 0 is the index
    // of the first noon entry.
    EXPECT_EQ(music->CurrentPlayedMusic(), 0);
    // One frame more than the longest delay, so the piece has started whatever was drawn.
    RunFor(10.1f);
    ASSERT_EQ(Record().CountOf("Music Noon"), 1);
    EXPECT_EQ(Record().CountOf("Music Night"), 0);  // the second noon entry never plays
    const engine::PlayRecord& played = Record().Played().back();
    // A piece can start only on a frame, so it may come up to 0.1 s after the drawn delay: a delay
    // of 3.42 s is met on the frame at about 3.5 s.
    EXPECT_NEAR(played.time - start, delay, 0.11);
    EXPECT_FALSE(played.loop);
  }
  Record().Clear();
  TimeSystem::NewHour.Invoke(13);
  RunFor(10.1f);
  EXPECT_TRUE(Record().Played().empty());
}

TEST_F(MusicSystemTest, NoMusicIsCalledForWithSoundOffOrWithoutMusicAndNoneStartsOnceSoundWentOff) {
  Make("NatureOnly");
  TimeSystem::NewHour.Invoke(18);
  RunFor(10.1f);
  EXPECT_EQ(Record().CountOf("Music Evening"), 0);
  music->ClearEvents();
  engine::Destroy(&music->sceneObject());
  music = nullptr;
  world.Run().Step(0.1f);

  Make("Both");
  TimeSystem::NewHour.Invoke(18);
  // The hour has already called for the piece, and no switch event follows, so the silence shows
  // that the setting is also heeded after the call.
  SetSound(false);  // before the delay is over
  RunFor(10.1f);
  EXPECT_EQ(Record().CountOf("Music Evening"), 0);
  SetSound(true);
  TimeSystem::NewHour.Invoke(18);
  RunFor(10.1f);
  // The record is not cleared in this test, so the 1 covers all three evening calls and shows that
  // the one dropped earlier did not play late.
  EXPECT_EQ(Record().CountOf("Music Evening"), 1);
}

TEST_F(MusicSystemTest, PausesAndTimeSkipsMuteBothSources) {
  Make("Both");
  // Each row holds the call that mutes and the one that undoes it, so the second row starts with
  // both sources audible again.
  const std::function<void()> mutes[][2] = {
      {[] { TimeSystem::OnStartSkipping.Invoke(); }, [] { TimeSystem::OnFinishSkipping.Invoke(); }},
      {[] { GameController::Pause(); }, [] { GameController::Resume(); }},
  };
  for (const auto& [mute, unmute] : mutes) {
    mute();
    EXPECT_TRUE(musicSource->Mute());
    EXPECT_TRUE(ambientSource->Mute());
    EXPECT_EQ(ambientSource->AudibleVolume(), 0.0f);
    EXPECT_TRUE(ambientSource->IsPlaying());  // muted, not stopped: it goes on where it was
    unmute();
    EXPECT_FALSE(musicSource->Mute());
    EXPECT_FALSE(ambientSource->Mute());
  }
}

}  // namespace
