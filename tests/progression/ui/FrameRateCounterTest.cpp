/*
 * Steps a world with fixed frame lengths and checks the number and the text a frame rate label
 * shows, which must follow real time even when the game is slowed.
 */
#include "progression/ui/FrameRateCounter.h"

#include <gtest/gtest.h>

#include "engine/data/DataLibrary.h"
#include "engine/localization/Localization.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(FrameRateCounter, ShowsTheRealFramesPerSecondEachRefreshInTheTextsFormat) {
  testsupport::TempFolder folder;
  testsupport::GameWorld world({folder.Path()});
  engine::Localization& texts = engine::Localization::Shared();
  ASSERT_TRUE(texts.LoadTable(engine::DataLibrary::Current().Root()));
  ASSERT_TRUE(texts.SetLanguage("English"));
  engine::SceneObject* counter = world.Build(R"({"name": "FPS Counter", "ui": {}, "components": [
    {"type": "Text", "id": "text"},
    {"type": "FrameRateCounter", "fields": {"_text": "text", "_format": "Hud_FrameRate", "_refreshInterval": 0.5}}]})");
  ASSERT_NE(counter, nullptr);
  const FrameRateCounter& fps = *counter->GetComponent<FrameRateCounter>();
  const engine::Text& text = *counter->GetComponent<engine::Text>();

  // Ten frames of 1/30 s make 0.33 s, short of the 0.5 s interval; ten more make 0.67 s and pass
  // it.
  world.Run().StepFrames(10, 1.0f / 30.0f);
  EXPECT_EQ(fps.Shown(), 0) << "nothing before the first half second";
  EXPECT_EQ(text.GetText(), "");
  world.Run().StepFrames(10, 1.0f / 30.0f);
  EXPECT_EQ(fps.Shown(), 30);
  EXPECT_EQ(text.GetText(), "30 FPS");

  // A slowed game still reads the frames drawn per real second.
  engine::Time::SetTimeScale(0.25f);
  // Measured in scaled time the rate would read 240. The first refresh may still mix in frames of
  // the old length, so 62 frames, just over a second, leave room for a second one at a pure 60.
  world.Run().StepFrames(62, 1.0f / 60.0f);
  EXPECT_EQ(fps.Shown(), 60);
  EXPECT_EQ(text.GetText(), "60 FPS");
}

}  // namespace
