#include "app/SoundHistory.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/modules/PlatformModules.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/scene/SceneObject.h"

namespace {

// Clips started at game minutes 10 to 13: the last minute at 13 holds those
// of minutes 12 and 13, in the order they started, and the record is
// emptied as it is read.
TEST(SoundHistoryTest, TheLastMinuteHoldsThePreviousAndTheCurrentMinutesClipsInOrder) {
  engine::Engine engine;
  engine::InstallPlatformModules(engine);
  engine::ManualRunner run(engine);
  auto* source = engine::SceneObject::Create("Speaker")->AddComponent<engine::AudioSource>();
  run.Step(0.1f);
  engine::HeadlessAudioBackend record;
  app::SoundHistory history;
  const auto play = [&](const char* name) {
    engine::AudioClip clip;
    clip.name = name;
    clip.length = 1.0f;
    record.OnPlay(*source, clip, 1.0f, true);
  };
  play("A");
  history.Collect(record, 10);
  play("B");
  play("C");
  history.Collect(record, 11);
  play("D");
  history.Collect(record, 12);
  EXPECT_TRUE(record.Played().empty());
  history.Collect(record, 13);  // nothing new this minute
  EXPECT_EQ(history.LastMinute(13), (std::vector<std::string>{"D"}));
  play("E");
  play("E");
  history.Collect(record, 13);
  EXPECT_EQ(history.LastMinute(13), (std::vector<std::string>{"D", "E", "E"}));
  EXPECT_EQ(history.LastMinute(12), (std::vector<std::string>{"D", "E", "E"}));
  EXPECT_TRUE(history.LastMinute(15).empty());
}

}  // namespace
