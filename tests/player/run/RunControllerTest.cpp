/*
 * Drives the player by setting the mover's axis and running frames, then checks what the run
 * controller makes of it: the movement type, the order of its events, the sprint button and the
 * stamina. The fixture's listeners put the activity events into one list, which a test clears when
 * just the later ones matter. The last cases raise the events of other screens, or call the
 * controller directly, to see when the controls vanish and when they return.
 */
#include "player/run/RunController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "core/TimeSystem.h"
#include "inventory/ui/InventoryView.h"
#include "progression/ui/GameUI.h"
#include "progression/ui/PauseUI.h"
#include "world/minigames/MiniGame.h"
#include "tests/player/PlayerTestScene.h"

namespace {

using engine::Vec2;
using testsupport::Listener;

// The sprint controller of the control canvas (100 stamina, 8 s of sprint,
// 12 s to refill), with the mover driven directly and every activity event
// written down in order.
class RunControllerTest : public testsupport::PlayerTestScene {
 protected:
  void SetUp() override {
    PlayerTestScene::SetUp();
    // Switched off so that the input is left to Walk().
    mobile->SetEnabled(false);
  }
  // The axis keeps its value after the call, so a test stops the player by passing a zero vector,
  // and frames have to run before the controller can react.
  void Walk(Vec2 input, int frames) {
    mover->RunAxis = input;
    Frames(frames);
  }
  engine::SceneObject* Button() const {
    return &run->sceneObject().transform().Find("Sprint Button")->sceneObject();
  }

  std::vector<std::string> events;
  // Declared after the list they write to: members are destroyed in reverse order, so the
  // listeners go first.
  Listener<> onRun{RunController::OnRun, [this] { events.push_back("Run"); }};
  Listener<> onWalk{RunController::OnWalk, [this] { events.push_back("Walk"); }};
  Listener<> onIdle{RunController::OnIdle, [this] { events.push_back("Idle"); }};
  // The entry holds the enum's number: Type5 comes with Walk and Type0 with Idle.
  Listener<ActivityType> onType{RunController::OnMovementTypeChanged, [this](ActivityType t) {
                                  events.push_back("Type" + std::to_string(static_cast<int>(t)));
                                }};
};

TEST_F(RunControllerTest, TheButtonShowsWhileWalkingAndHidesStandingAtFullStamina) {
  EXPECT_FALSE(run->IsRunButtonVisible());
  EXPECT_FALSE(Button()->ActiveSelf());
  Walk(Vec2(0.0f, 1.0f), 10);
  EXPECT_TRUE(run->IsRunButtonVisible());
  EXPECT_TRUE(Button()->ActiveSelf());
  // Ten walking frames give a single pair of entries, since the events mark a change and not a
  // frame; the activity's own event comes before the general one.
  EXPECT_EQ(events, (std::vector<std::string>{"Walk", "Type5"}));
  EXPECT_EQ(RunController::CurrentMovementType, ActivityType::Walk);
  Walk(Vec2(0.0f, 0.0f), 10);
  EXPECT_FALSE(run->IsRunButtonVisible());
  EXPECT_EQ(events, (std::vector<std::string>{"Walk", "Type5", "Idle", "Type0"}));
  EXPECT_EQ(RunController::CurrentMovementType, ActivityType::Idle);
}

TEST_F(RunControllerTest, SprintingDrainsStaminaUntilItDropsBackToWalkingOnce) {
  Walk(Vec2(0.0f, 1.0f), 10);
  run->SprintButtonPressed();
  EXPECT_TRUE(run->IsRun());
  // The start inventory's load sets the walking factor.
  const float walking = mover->WeightMoveSpeedKoefficient();
  // The run multiplier is applied on top of the load's factor, so the expected speed is their
  // product and holds for whatever the start inventory weighs.
  EXPECT_FLOAT_EQ(mover->SpeedKoefficient(), mover->Settings()->RunMultiplier * walking);
  // Drops the entries made so far, so that the check after the drain sees nothing but the fall
  // back to walking.
  events.clear();
  // 8 s of sprint from full.
  Walk(Vec2(0.0f, 1.0f), 60 * 7);
  EXPECT_TRUE(run->IsRun());
  // 7 of the 8 seconds are spent: 100 - 7 * 12.5 = 12.5 points, which is also the eighth shown by
  // the fill.
  EXPECT_NEAR(run->Stamina().CurrentStamina(), 100.0f / 8.0f, 2.0f);
  auto* fill = run->sceneObject().transform().Find("Sprint Button/Stamina Fill")
                   ->sceneObject().GetComponent<engine::Image>();
  EXPECT_NEAR(fill->FillAmount(), 1.0f / 8.0f, 0.03f);
  // 90 frames are 1.5 s, longer than the second of stamina left, so the sprint ends by itself
  // while the input still says walk.
  Walk(Vec2(0.0f, 1.0f), 90);
  EXPECT_FALSE(run->IsRun());
  EXPECT_EQ(events, (std::vector<std::string>{"Walk", "Type5"}));
  EXPECT_FLOAT_EQ(mover->SpeedKoefficient(), walking);
  // Walking on, stamina comes back and the button stays up.
  const float low = run->Stamina().CurrentStamina();
  Walk(Vec2(0.0f, 1.0f), 120);
  // Two seconds of refill bring about 16.7 points; asking for 1.5 seconds' worth, 12.5, leaves
  // some slack.
  EXPECT_GT(run->Stamina().CurrentStamina(), low + 100.0f / 12.0f * 1.5f);
  EXPECT_TRUE(run->IsRunButtonVisible());
}

TEST_F(RunControllerTest, StoppingWhileSprintingEndsTheSprintThenIdles) {
  Walk(Vec2(0.0f, 1.0f), 10);
  run->ChangeRunState();
  EXPECT_EQ(RunController::CurrentMovementType, ActivityType::Run);
  Walk(Vec2(0.0f, 1.0f), 60);
  EXPECT_TRUE(run->IsRun());
  events.clear();
  Walk(Vec2(0.0f, 0.0f), 5);
  EXPECT_FALSE(run->IsRun());
  // The sprint's end is announced as walking first and standing second, even though the input went
  // straight to zero.
  EXPECT_EQ(events, (std::vector<std::string>{"Walk", "Type5", "Idle", "Type0"}));
  // Not full yet: the button stays to show the refill.
  EXPECT_TRUE(run->IsRunButtonVisible());
  // A second of sprint costs about 12.5 points, and at 100 / 12 a second they are back after 1.5
  // s, well within these 3 s.
  Walk(Vec2(0.0f, 0.0f), 60 * 3);
  EXPECT_FALSE(run->IsRunButtonVisible());
}

TEST_F(RunControllerTest, TheSprintButtonOnlyWorksWhileWalking) {
  run->SprintButtonPressed();
  EXPECT_FALSE(run->IsRun());
  run->TryToEnableRun();
  EXPECT_FALSE(run->IsRun());
  Walk(Vec2(0.0f, 1.0f), 10);
  run->TryToEnableRun();
  EXPECT_TRUE(run->IsRun());
  run->SprintButtonPressed();  // a tap toggles it off again
  EXPECT_FALSE(run->IsRun());
}

TEST_F(RunControllerTest, DuringTheTutorialTheButtonNeverAppears) {
  run->OnStartTutorial();
  // 60 frames are far more than the 5 that bring the button up once the tutorial is over, so it is
  // the tutorial that hides it.
  Walk(Vec2(0.0f, 1.0f), 60);
  EXPECT_FALSE(run->IsRunButtonVisible());
  run->OnFinishTutorial();
  Walk(Vec2(0.0f, 1.0f), 5);
  EXPECT_TRUE(run->IsRunButtonVisible());
}

TEST_F(RunControllerTest, TheInventoryAndThePauseTakeTheControlsAway) {
  auto* canvas = run->GetComponent<engine::Canvas>();
  InventoryView::OnOpenInventory.Invoke();
  EXPECT_FALSE(canvas->Enabled());
  // The pause begins and ends inside the open inventory, which shows that the two are tracked
  // apart: ending one does not cancel the other.
  run->Pause();
  EXPECT_FALSE(run->IsActive());
  run->Resume();  // the inventory is still open
  EXPECT_FALSE(run->IsActive());
  EXPECT_FALSE(canvas->Enabled());
  InventoryView::OnCloseInventory.Invoke();
  EXPECT_TRUE(run->IsActive());
  EXPECT_TRUE(canvas->Enabled());
}

TEST_F(RunControllerTest, ThePauseButtonMiniGamesAndTimeSkipsHideTheControls) {
  auto* canvas = run->GetComponent<engine::Canvas>();
  auto* raycaster = run->GetComponent<engine::GraphicRaycaster>();
  // An event that hides the controls with the one that brings them back. Pointers let the loop
  // raise the game's own event objects.
  struct Case {
    engine::Event<>* hide;
    engine::Event<>* show;
  };
  const Case cases[] = {{&GameUI::OnPauseClick, &PauseUI::OnClosePauseWindow},
                        {&MiniGame::OnStartMiniGame, &MiniGame::OnFinishMiniGame},
                        {&TimeSystem::OnStartSkipping, &TimeSystem::OnFinishSkipping}};
  for (const Case& c : cases) {
    c.hide->Invoke();
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_FALSE(raycaster->Enabled());
    c.show->Invoke();
    EXPECT_TRUE(canvas->Enabled());
    EXPECT_TRUE(raycaster->Enabled());
  }
  // A skip that ends while the inventory is open leaves them hidden.
  InventoryView::OnOpenInventory.Invoke();
  TimeSystem::OnStartSkipping.Invoke();
  TimeSystem::OnFinishSkipping.Invoke();
  EXPECT_FALSE(canvas->Enabled());
  // The controls come back here because the skip is over by now; the inventory was the last thing
  // hiding them.
  InventoryView::OnCloseInventory.Invoke();
  EXPECT_TRUE(canvas->Enabled());
}

TEST_F(RunControllerTest, WithStaminaSwitchedOffTheButtonStaysHidden) {
  run->Stamina().DisableStamina();
  Walk(Vec2(0.0f, 1.0f), 30);
  EXPECT_FALSE(run->IsRunButtonVisible());
  // Undoes the one disable above; the player is still walking, so a few frames are enough for the
  // button.
  run->Stamina().EnableStamina();
  Walk(Vec2(0.0f, 1.0f), 5);
  EXPECT_TRUE(run->IsRunButtonVisible());
}

}  // namespace
