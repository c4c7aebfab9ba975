/*
 * Drives the black curtain through GameController::OnStart and through direct show and hide calls,
 * then reads its alpha and the enabled flags of image, canvas and raycaster. The fixture spawns
 * the scene object first, because the component is then fetched through its static instance. Time
 * moves only through RunUntil and Step, so a fade can be sampled at a chosen moment.
 */
#include "core/ui/BlackoutUI.h"

#include <gtest/gtest.h>

#include "core/GameController.h"
#include "tests/core/ui/UiFixture.h"

namespace {

class BlackoutUITest : public uitest::UiTest {
 protected:
  BlackoutUITest() {
    root = Spawn("Blackout");
    blackout = BlackoutUI::Instance();
  }
  // The instance is static state, so it is cleared here to keep a later fixture from finding this
  // curtain.
  ~BlackoutUITest() override { BlackoutUI::ClearInstance(); }

  engine::SceneObject* root = nullptr;
  BlackoutUI* blackout = nullptr;
};

TEST_F(BlackoutUITest, TheSceneStartsBlackAndFadesInWhenItStarts) {
  ASSERT_NE(blackout, nullptr);
  engine::Image* curtain = blackout->Blackout();
  EXPECT_FLOAT_EQ(curtain->Alpha(), 1.0f);
  GameController::OnStart.Invoke();
  const double start = Now();
  // 0.15 s must lie inside AnimationTime, or the strict bounds below would see a finished fade.
  RunUntil(start, 0.15);
  EXPECT_GT(curtain->Alpha(), 0.0f);
  EXPECT_LT(curtain->Alpha(), 1.0f);
  EXPECT_TRUE(blackout->GetCanvas()->Enabled());
  RunUntil(start, blackout->AnimationTime() + 0.05);
  EXPECT_FLOAT_EQ(curtain->Alpha(), 0.0f);
  EXPECT_FALSE(curtain->Enabled());
  EXPECT_FALSE(blackout->GetCanvas()->Enabled());
  EXPECT_FALSE(blackout->Raycaster()->Enabled());
}

TEST_F(BlackoutUITest, ShowingFadesTheCurtainBackOverTheScreen) {
  blackout->HideBlackout();
  // Stopping 0.1 s into the hide makes the show take over a fade that is still running.
  RunUntil(Now(), 0.1);
  blackout->ShowBlackout();
  EXPECT_TRUE(blackout->GetCanvas()->Enabled());
  EXPECT_TRUE(blackout->Raycaster()->Enabled());
  EXPECT_TRUE(blackout->Blackout()->Enabled());
  RunUntil(Now(), 0.5);
  EXPECT_FLOAT_EQ(blackout->Blackout()->Alpha(), 1.0f);
  // The interrupted hide neither fades it nor switches the canvas off.
  EXPECT_TRUE(blackout->GetCanvas()->Enabled());
}

TEST_F(BlackoutUITest, ADisabledCurtainNoLongerFollowsTheSceneStart) {
  blackout->SetEnabled(false);
  GameController::OnStart.Invoke();
  RunUntil(Now(), 0.5);
  EXPECT_FLOAT_EQ(blackout->Blackout()->Alpha(), 1.0f);
}

TEST_F(BlackoutUITest, ACurtainWhoseImageIsGoneStillSwitchesItsCanvasOff) {
  engine::Destroy(&blackout->Blackout()->sceneObject());
  Step();
  GameController::OnStart.Invoke();
  RunUntil(Now(), 0.5);
  EXPECT_FALSE(blackout->GetCanvas()->Enabled());
}

}  // namespace
