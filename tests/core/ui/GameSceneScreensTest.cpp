// The pieces of the common UI that the game scene itself must carry: the
// black curtain that lifts at the start and the HUD clock.
#include <gtest/gtest.h>

#include "core/TimeRepresentation.h"
#include "core/TimeSystem.h"
#include "core/ui/BlackoutUI.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

class GameSceneScreensTest : public ::testing::Test {
 protected:
  GameSceneScreensTest() : world({folder.Path()}) {
    world.Boot();
    world.LoadScene("SCENE_05");
  }

  testsupport::TempFolder folder;
  testsupport::GameWorld world;
};

TEST_F(GameSceneScreensTest, TheCurtainLiftsAsTheSceneStarts) {
  BlackoutUI* curtain = BlackoutUI::Instance();
  ASSERT_NE(curtain, nullptr);
  EXPECT_EQ(curtain->sceneObject().GetScene(), &world.Engine().ActiveScene());
  EXPECT_TRUE(curtain->GetCanvas()->Enabled());  // still fading
  world.Run().StepSeconds(curtain->AnimationTime() + 0.1, 1.0f / 60.0f);
  EXPECT_FALSE(curtain->GetCanvas()->Enabled());
  EXPECT_FALSE(curtain->Raycaster()->Enabled());
}

TEST_F(GameSceneScreensTest, TheHudClockShowsTheTimeFromTheFirstFrameAndFollowsIt) {
  const auto clocks = engine::FindAll<TimeRepresentation>(true);
  ASSERT_EQ(clocks.size(), 1u);
  const engine::Text* text = clocks.front()->GetComponentInChildren<engine::Text>(true);
  ASSERT_NE(text, nullptr);
  TimeSystem* time = TimeSystem::Instance();
  const auto shown = [&] {
    return TimeRepresentation::Format(TimeRepresentation::TimeFormat::Long, time->ActiveHour(),
                                      time->ActiveMinute());
  };
  EXPECT_EQ(text->GetText(), shown());
  EXPECT_EQ(text->GetText(), "08:00");  // a new game
  world.Run().StepSeconds(90.0, 0.5f);  // a minute and a half of game time
  EXPECT_EQ(text->GetText(), shown());
  EXPECT_NE(text->GetText(), "08:00");
}

}  // namespace
