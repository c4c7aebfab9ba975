/*
 * Raises the clock's new-minute event by hand and reads the headless audio record to see which
 * nature sounds play, where and how loudly. The fixture builds a handler with the given chances,
 * runs the world past both delays and only then subscribes it, so each test decides which minutes
 * count. The last test needs no world: it samples the random positions directly and checks their
 * range and the balance of signs.
 */
#include "core/sound/AmbientNatureSoundHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Settings.h"
#include "core/TimeSystem.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/scene/Transform.h"
#include "tests/support/SurvivalWorld.h"

namespace {

// The nature sounds around the survival world's player: birds at most every
// 5 s, wind at most every 3 s, each with the chance given.
class AmbientNatureSoundHandlerTest : public ::testing::Test {
 protected:
  void Make(float birdChance, float windChance) {
    const std::string entry = R"({"name": "Nature Sounds", "components": [
      {"type": "AudioSource", "id": "source", "fields": {"playOnAwake": false, "spatialBlend": 1}},
      {"type": "AmbientNatureSoundHandler", "fields": {
        "_source": "source", "_birdsSoundsCollection": ["Bird 1", "Bird 2"],
        "_delayBwBirdsSounds": 5, "_birdSoundChance": )" + std::to_string(birdChance) + R"(,
        "_windsSoundsCollection": ["Wind 1"], "_delayBwWindSounds": 3,
        "_windSoundChance": )" + std::to_string(windChance) + "}}]}";
    engine::SceneObject* root = s.world.Build(entry);
    ASSERT_NE(root, nullptr);
    handler = root->GetComponent<AmbientNatureSoundHandler>();
    s.world.Run().Step(6.0f);  // past both delays since the start
    // Subscribed only now, so that the clock's own new minutes have not
    // sounded anything yet; the test raises them.
    handler->SetEvents();
    Record().Clear();
  }
  void TearDown() override {
    // The event is static, so the handler unsubscribes before the fixture's world goes. The
    // pointer is null if the build failed or a test has destroyed the handler itself.
    if (handler != nullptr) handler->ClearEvents();
  }
  engine::HeadlessAudioBackend& Record() {
    return *s.world.Engine().GetModule<engine::AudioModule>()->Recorder();
  }

  testsupport::SurvivalWorld s;
  AmbientNatureSoundHandler* handler = nullptr;
};

TEST_F(AmbientNatureSoundHandlerTest, EachKindSoundsAroundThePlayerAtMostOncePerDelay) {
  Make(1.0f, 1.0f);
  TimeSystem::NewMinute.Invoke(1);
  ASSERT_EQ(Record().Played().size(), 2u);
  const engine::PlayRecord& bird = Record().Played()[0];
  const engine::PlayRecord& wind = Record().Played()[1];
  EXPECT_TRUE(bird.clip == "Bird 1" || bird.clip == "Bird 2") << bird.clip;
  EXPECT_FLOAT_EQ(bird.volume, 1.0f);
  EXPECT_EQ(wind.clip, "Wind 1");
  EXPECT_FLOAT_EQ(wind.volume, AmbientNatureSoundHandler::WindVolume);
  const engine::Vec3 offset = wind.position - s.player->transform().Position();
  EXPECT_FLOAT_EQ(offset.y, 5.0f);
  for (float side : {offset.x, offset.z}) {
    EXPECT_GE(std::fabs(side), 5.0f);
    EXPECT_LE(std::fabs(side), 20.0f);
  }

  // Unsubscribed while time passes, so a minute raised by the running clock cannot play the wind
  // and start its delay anew before the test's own minute.
  handler->ClearEvents();
  s.world.Run().Step(4.0f);  // the wind's delay is over, the birds' is not
  handler->SetEvents();
  Record().Clear();
  TimeSystem::NewMinute.Invoke(2);
  ASSERT_EQ(Record().Played().size(), 1u);
  EXPECT_EQ(Record().Played()[0].clip, "Wind 1");
}

TEST_F(AmbientNatureSoundHandlerTest, NothingSoundsWithoutTheChanceOrWithSoundOff) {
  Make(0.0f, 0.0f);
  TimeSystem::NewMinute.Invoke(1);
  EXPECT_TRUE(Record().Played().empty());
  handler->ClearEvents();
  engine::Destroy(&handler->sceneObject());
  // Cleared so that TearDown does not touch the destroyed handler if the second build fails.
  handler = nullptr;

  Make(1.0f, 1.0f);
  // With both chances at 1 and both delays over, only the sound switch can explain the silence.
  Settings::Instance()->Data.Sound = false;
  TimeSystem::NewMinute.Invoke(1);
  EXPECT_TRUE(Record().Played().empty());
  Settings::Instance()->Data.Sound = true;
}

// Each side's sign is that of -1, 0 or 1: positive two times in three.
TEST(AmbientNatureSoundSpotTest, SpotsLieFiveToTwentyMetresOffAndMostlyOnThePositiveSides) {
  const engine::Vec3 player(10.0f, 2.0f, -4.0f);
  int positive = 0;
  constexpr int kDraws = 3000;
  for (int i = 0; i < kDraws; ++i) {
    const engine::Vec3 d = AmbientNatureSoundHandler::RandomSpotAround(player) - player;
    ASSERT_FLOAT_EQ(d.y, 5.0f);
    for (float side : {d.x, d.z}) {
      ASSERT_GE(std::fabs(side), 5.0f);
      ASSERT_LE(std::fabs(side), 20.0f);
      positive += side > 0.0f ? 1 : 0;
    }
  }
  // Of 6000 sides about 4000 should be positive, and the tolerance allows 180 either way. An even
  // split of signs would give 0.5 and fail.
  EXPECT_NEAR(static_cast<double>(positive) / (2 * kDraws), 2.0 / 3.0, 0.03);
}

}  // namespace
