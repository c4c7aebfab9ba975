/*
 * Plays clips through an AudioSource and checks when it counts as playing, how loud it is heard
 * and what the headless backend records. The fixture builds an engine with one source on an
 * object; tests give it clips, step frames by hand and read the source or the recorder's list of
 * started sounds. Clips here hold a name and a length but no samples, so the length alone decides
 * when a sound ends.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/modules/PlatformModules.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

std::shared_ptr<AudioClip> Clip(const std::string& name, float length) {
  auto c = std::make_shared<AudioClip>();
  c->name = name;
  c->length = length;
  return c;
}

class AudioSourceTest : public ::testing::Test {
 protected:
  // The source gets no clip here, so nothing starts on awake and the records hold only what a test
  // plays.
  AudioSourceTest() {
    object = SceneObject::Create("player");
    source = object->AddComponent<AudioSource>();
  }
  const std::vector<PlayRecord>& Played() {
    return engine.GetModule<AudioModule>()->Recorder()->Played();
  }
  // Whether the source plays in each of `n` frames of `dt`, read in Update.
  std::vector<bool> PlayingOverFrames(int n, float dt) {
    std::vector<bool> out;
    for (int i = 0; i < n; ++i) {
      run.Step(dt);
      out.push_back(source->IsPlaying());
    }
    return out;
  }

  Engine engine;
  // Initialised between the engine and the runner, so the audio module is there before the
  // constructor body adds a source.
  bool installed = (InstallPlatformModules(engine), true);
  ManualRunner run{engine};
  SceneObject* object = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, AClipPlaysUntilItsLengthHasPassedInRealTime) {
  source->SetClip(Clip("chop", 1.0f));
  run.Step(0.25f);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  Time::SetTimeScale(0.0f);  // the game's time scale does not stop sounds
  // The position reaches 1.0 s in the fourth frame, and a clip whose full length has passed no
  // longer plays. Its time then reads 0 again.
  EXPECT_EQ(PlayingOverFrames(5, 0.25f), (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(source->Time(), 0.0f);

  source->SetLoop(true);
  source->Play();
  EXPECT_EQ(PlayingOverFrames(6, 0.25f), std::vector<bool>(6, true));
  EXPECT_FLOAT_EQ(source->Time(), 0.5f);  // 1.5 s into a 1 s loop
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeAndPitchChangesTheSpeed) {
  source->SetClip(Clip("music", 1.0f));
  source->Play();
  run.Step(0.5f);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  // One second passes, more than the half second left of the clip, so a pause that let time run on
  // would show.
  run.StepFrames(4, 0.25f);
  source->UnPause();
  EXPECT_FLOAT_EQ(source->Time(), 0.5f);
  source->SetPitch(2.0f);  // the rest (0.5 s of clip) takes 0.25 s
  EXPECT_EQ(PlayingOverFrames(2, 0.125f), (std::vector<bool>{true, false}));
}

TEST_F(AudioSourceTest, OneShotsOverlapAndCountAsPlaying) {
  source->SetClip(Clip("loop", 1.0f));
  source->PlayOneShot(Clip("hurt", 0.5f), 4.0f);
  source->PlayOneShot(Clip("step", 0.25f));
  // The source's own clip is never started, so only the one-shots count: after 0.4 s "hurt" (0.5
  // s) still sounds, after 0.6 s both are over.
  EXPECT_EQ(PlayingOverFrames(3, 0.2f), (std::vector<bool>{true, true, false}));
  ASSERT_EQ(Played().size(), 2u);
  EXPECT_EQ(Played()[0].clip, "hurt");
  EXPECT_FLOAT_EQ(Played()[0].volume, 4.0f);  // a scale may exceed 1
  EXPECT_TRUE(Played()[0].oneShot);
  source->PlayOneShot(Clip("step", 0.25f));
  source->Stop();  // stops one-shots too
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, TheRecorderNotesWhereAndHowLoud) {
  object->transform().SetPosition(Vec3(0, 0, 10));
  // The listener stays at the origin, 10 units from the source.
  SceneObject::Create("ears")->AddComponent<AudioListener>();
  source->SetClip(Clip("fire", 2.0f));
  source->SetVolume(0.5f);
  source->SetSpatialBlend(1.0f);
  source->SetMinDistance(2.0f);
  source->Play();
  source->SetMute(true);
  source->Play();  // a muted source still plays, unheard
  EXPECT_TRUE(source->IsPlaying());
  ASSERT_EQ(Played().size(), 2u);
  EXPECT_EQ(Played()[0].object, "player");
  EXPECT_EQ(Played()[0].position, Vec3(0, 0, 10));
  EXPECT_FLOAT_EQ(Played()[0].volume, 0.5f);
  // Beyond the minimum distance the volume falls as minimum / distance: 0.5 * 2 / 10 = 0.1.
  EXPECT_FLOAT_EQ(Played()[0].audibleVolume, 0.5f * 2.0f / 10.0f);  // logarithmic rolloff
  EXPECT_EQ(Played()[1].audibleVolume, 0.0f);
  source->SetMute(false);
  AudioListener::SetVolume(0.5f);
  source->SetSpatialBlend(0.0f);
  // With spatial blend 0 distance does not count, which leaves source volume times listener
  // volume, 0.5 * 0.5.
  EXPECT_FLOAT_EQ(source->AudibleVolume(), 0.25f);
  // A source's own volume is limited to 1, unlike the scale of a one-shot.
  source->SetVolume(3.0f);
  EXPECT_EQ(source->Volume(), 1.0f);
}

TEST_F(AudioSourceTest, ADisabledSourcePlaysNothingAndDisablingStopsIt) {
  LogCapture capture;
  source->SetClip(Clip("wind", 5.0f));
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  source->PlayOneShot(Clip("bird", 1.0f));
  EXPECT_FALSE(source->IsPlaying());
  // One warning for Play and one for PlayOneShot.
  EXPECT_EQ(capture.Count(LogLevel::Warning, "disabled or its object is inactive"), 2);
  source->SetEnabled(true);  // plays on awake
  EXPECT_TRUE(source->IsPlaying());
  object->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  // Without play on awake, activating the object again must not restart the clip.
  source->SetPlayOnAwake(false);
  object->SetActive(true);
  EXPECT_FALSE(source->IsPlaying());
  source->PlayOneShot(nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "PlayOneShot was called with no clip"));
  // The first Play and the start on re-enabling; the refused Play leaves no record.
  EXPECT_EQ(engine.GetModule<AudioModule>()->Recorder()->CountOf("wind"), 2);
}

}  // namespace
}  // namespace engine
