/*
 * Drives the HUD of a player test scene through static events, direct calls and injected input,
 * and checks which of its canvas, raycaster and buttons are on. The fixture reads six flags into
 * one comparable value, so a table row is a list of steps plus the state expected after them. The
 * events are static, so raising one here also reaches other listeners, such as the game controller
 * and the pause window. The window and pause tests run their table rows in one shared scene, so
 * each pass has to return it to free play before the next.
 */
#include "progression/ui/GameUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/TimeSystem.h"
#include "core/ui/TimeSkipUI.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Image.h"
#include "inventory/InventoryManager.h"
#include "inventory/ui/InventoryView.h"
#include "player/vision/PickupView.h"
#include "progression/ads/AdsSystem.h"
#include "progression/shop/ShopUI.h"
#include "progression/tutorial/TutorialUI.h"
#include "progression/ui/GameOverUI.h"
#include "progression/ui/PauseUI.h"
#include "engine/runtime/Time.h"
#include "progression/ui/GameUI.h"
#include "tests/player/PlayerTestScene.h"

namespace {

class GameUITest : public testsupport::PlayerTestScene {
 protected:
  GameUI& Hud() { return *hub->GameUI(); }
  PauseUI& PauseWindow() { return *hub->PauseUI(); }

  // What the HUD shows, in one line for the tables.
  struct Shown {
    // The tables fill this by position, so the order of the flags matters: {false, true, false,
    // false, true, true} means canvas off, raycaster on, inventory and shop off, pause and action
    // on.
    bool canvas, raycaster, inventory, shop, pause, action;
    bool operator==(const Shown&) const = default;
  };
  Shown Now() {
    GameUI& hud = Hud();
    return {hud.IsCanvasEnabled(),         hud.IsRaycasterEnabled(), hud.IsInventoryButtonShown(),
            hud.IsShopButtonShown(),       hud.IsPauseButtonShown(), hud.IsInteractionButtonShown()};
  }
};

// GoogleTest has no printer for Shown and would dump its raw bytes, so failures spell the flags
// out here. The flags come one by one because Shown is protected in the fixture and a free
// function cannot name it.
std::string Describe(bool canvas, bool raycaster, bool inventory, bool shop, bool pause, bool action) {
  return "canvas " + std::to_string(canvas) + " raycaster " + std::to_string(raycaster) + " inventory " +
         std::to_string(inventory) + " shop " + std::to_string(shop) + " pause " + std::to_string(pause) +
         " action " + std::to_string(action);
}

TEST_F(GameUITest, TheOverweightSignShowsFromNinetyPerCentAndTurnsRedAboveTheLimit) {
  const engine::Color near = engine::Color(1.0f, 180.0f / 255.0f, 40.0f / 255.0f, 1.0f);  // #FFB428
  const engine::Color over = engine::Color(229.0f / 255.0f, 57.0f / 255.0f, 46.0f / 255.0f, 1.0f);  // #E5392E
  struct Case {
    float load;
    bool shown;
    bool red;
  };
  // The lower bound is inclusive and the upper one exclusive: 0.9f shows the amber sign, 1.0f is
  // still amber and only 1.01f is red. 0.9f lies slightly below the double 0.9, so a plain
  // comparison in double would miss that row. The last row drops from 1.01f to 0.5f and so also
  // checks that the sign goes away again.
  for (const Case& c : {Case{0.89f, false, false}, Case{0.9f, true, false}, Case{1.0f, true, false},
                        Case{1.01f, true, true}, Case{0.5f, false, false}}) {
    InventoryManager::OnChangeWeight.Invoke(c.load);
    EXPECT_EQ(Hud().IsOverWeightIconShown(), c.shown) << c.load;
    if (!c.shown) continue;
    const engine::Color colour = Hud().OverWeightIconColor();
    const engine::Color& want = c.red ? over : near;
    // The tolerance of 1e-3 is smaller than one 8-bit colour step (1/255, about 0.0039), so a
    // channel that is off by one step fails.
    EXPECT_NEAR(colour.r, want.r, 1e-3f) << c.load;
    EXPECT_NEAR(colour.g, want.g, 1e-3f) << c.load;
    EXPECT_NEAR(colour.b, want.b, 1e-3f) << c.load;
  }
}

TEST_F(GameUITest, TheWindowsSkipsAndDialogsHideAndShowTheButtonsAndTheCanvas) {
  auto openInventory = [] { InventoryView::OnOpenInventory.Invoke(); };
  auto closeInventory = [] { InventoryView::OnCloseInventory.Invoke(); };
  auto startSkip = [] { TimeSystem::OnStartSkipping.Invoke(); };
  auto finishSkip = [] { TimeSystem::OnFinishSkipping.Invoke(); };
  struct Case {
    const char* what;
    // A step receives the HUD so that a row can call it directly; rows that only raise events
    // ignore the argument.
    std::vector<std::function<void(GameUI&)>> steps;
    Shown expected;
  };
  // Every row starts from free play. The flags tell each part's own state, not whether the player
  // sees it: a time skip turns off the canvas and the raycaster while all four buttons still count
  // as shown. The rows with two overlapping causes check that ending one does not undo the other:
  // a finished skip leaves the canvas off under an open inventory, and finished building leaves
  // the buttons hidden under an open shop.
  const Case cases[] = {
      {"inventory open", {[&](GameUI&) { openInventory(); }}, {false, true, false, false, true, true}},
      {"inventory closed again", {[&](GameUI&) { openInventory(); }, [&](GameUI&) { closeInventory(); }},
       {true, true, true, true, true, true}},
      {"shop open (the canvas stays)", {[](GameUI&) { ShopUI::OnOpenShop.Invoke(); }},
       {true, true, false, false, true, true}},
      {"shop closed again",
       {[](GameUI&) { ShopUI::OnOpenShop.Invoke(); }, [](GameUI&) { ShopUI::OnCloseShop.Invoke(); }},
       {true, true, true, true, true, true}},
      // The click also pauses the game (the controller listens), which hides the buttons.
      {"pause clicked", {[](GameUI&) { GameUI::OnPauseClick.Invoke(); }}, {false, false, false, false, false, false}},
      {"pause window closed",
       {[](GameUI&) { GameUI::OnPauseClick.Invoke(); },
        [](GameUI&) {
          // A pause click has two effects that are undone separately. Resume brings back the four
          // buttons, as the pausing test below shows, and the close event is left to bring back
          // the canvas and the raycaster, which a bare pause does not touch.
          GameController::Resume();
          PauseUI::OnClosePauseWindow.Invoke();
        }},
       {true, true, true, true, true, true}},
      {"time skip", {[&](GameUI&) { startSkip(); }}, {false, false, true, true, true, true}},
      {"time skip over", {[&](GameUI&) { startSkip(); }, [&](GameUI&) { finishSkip(); }},
       {true, true, true, true, true, true}},
      {"time skip over with the inventory open",
       {[&](GameUI&) { startSkip(); }, [&](GameUI&) { openInventory(); }, [&](GameUI&) { finishSkip(); }},
       {false, false, false, false, true, true}},
      {"dialog open", {[](GameUI& hud) { hud.OnOpenCofirmationWindow(); }}, {true, true, false, false, false, false}},
      {"dialog closed",
       {[](GameUI& hud) { hud.OnOpenCofirmationWindow(); }, [](GameUI& hud) { hud.OnCloseConfirmationWindow(); }},
       {true, true, true, true, true, true}},
      {"building", {[](GameUI& hud) { hud.HideInventoryButton(); }}, {true, true, false, false, true, true}},
      {"building over while the shop is open",
       {[](GameUI&) { ShopUI::OnOpenShop.Invoke(); }, [](GameUI& hud) { hud.ShowInventoryButton(); }},
       {true, true, false, false, true, true}},
  };
  const Shown start = Now();
  ASSERT_EQ(start, (Shown{true, true, true, true, true, true}));
  for (const Case& c : cases) {
    for (const auto& step : c.steps) step(Hud());
    const Shown s = Now();
    EXPECT_EQ(s, c.expected) << c.what << ": " << Describe(s.canvas, s.raycaster, s.inventory, s.shop, s.pause, s.action);
    // Back to free play for the next case.
    GameController::Resume();
    // All the closing events are raised whatever the row opened, so closing something that is not
    // open must change nothing.
    InventoryView::OnCloseInventory.Invoke();
    ShopUI::OnCloseShop.Invoke();
    PauseUI::OnClosePauseWindow.Invoke();
    Hud().OnCloseConfirmationWindow();
    // An assertion, not an expectation: state left over from this row would make the following
    // rows fail for the wrong reason.
    ASSERT_EQ(Now(), start) << "after " << c.what;
  }
}

TEST_F(GameUITest, MinimisingOpensThePauseUnlessThePauseAnAdvertisementOrTheGameOverIsUp) {
  EXPECT_FALSE(PauseWindow().IsActive());
  GameController::OnGameMinimized.Invoke(false);  // focus coming back
  EXPECT_FALSE(PauseWindow().IsActive());
  GameController::OnGameMinimized.Invoke(true);
  ASSERT_TRUE(PauseWindow().IsActive());
  EXPECT_FALSE(Hud().IsCanvasEnabled()) << "the HUD steps away under the pause window";
  EXPECT_EQ(engine::Time::TargetFrameRate(), 30);

  // Minimised again with the window up: still the one window.
  int opened = 0;
  // The count starts after the first opening, so 0 from here on means that no later minimising
  // raised the pause click. The counter is declared before the listener and therefore outlives the
  // callback that writes to it.
  testsupport::Listener<> pauses(GameUI::OnPauseClick, [&] { ++opened; });
  GameController::OnGameMinimized.Invoke(true);
  EXPECT_EQ(opened, 0);
  PauseWindow().ContinueButtonClick();
  ASSERT_FALSE(PauseWindow().IsActive());

  // After death the game-over window holds the game: nothing opens over it.
  hub->GameOverView()->Init();
  GameController::OnGameMinimized.Invoke(true);
  GameController::OnGameMinimized.Invoke(false);
  EXPECT_FALSE(PauseWindow().IsActive());
  EXPECT_EQ(opened, 0);
  // The game-over window has to go first, or it would still be the one blocking the pause in the
  // advertisement part.
  hub->GameOverView()->Hide();

  // While an advertisement shows, nothing opens either.
  AdsSystem* ads = AdsSystem::Instance();
  ASSERT_NE(ads, nullptr);
  ads->EnableAds();
  ads->InitializeSDK(1);
  ads->Data().IsAdsDisabledOnTutorial = false;
  fakes.ads->SetLoaded(engine::AdType::RewardedVideo, true);
  // Hold keeps the advertisement on screen, which the AdIsShowing assertion confirms; one that
  // ended at once would leave nothing to block the pause.
  fakes.ads->SetDefaultOutcome(engine::AdOutcome::Hold);
  ASSERT_TRUE(ads->TryToShowRewarded(RewardedPlacementTypes::RefillNeeds, [] {}));
  ASSERT_TRUE(ads->AdIsShowing());
  GameController::OnGameMinimized.Invoke(true);
  EXPECT_FALSE(PauseWindow().IsActive());
  EXPECT_EQ(opened, 0);
}

TEST_F(GameUITest, PausingHidesTheButtonsAndBreaksOffAPickUpAndResumingBringsThemBack) {
  PickupView* pickup = hub->GameUI()->GetComponentInChildren<PickupView>(true);
  ASSERT_NE(pickup, nullptr);
  // A pick-up under way when the game pauses is broken off: its bar stays empty (the bar's
  // filling runs on regardless of a pause).
  pickup->StartPickupFiller(0.5f);
  GameController::Pause();
  // The bar needs frames in which it could fill: read straight after Pause, it could be empty even
  // with the pick-up still running.
  Frames(60);
  EXPECT_EQ(Now(), (Shown{true, true, false, false, false, false}));
  EXPECT_FLOAT_EQ(pickup->Fill(), 0.0f);
  GameController::Resume();
  EXPECT_EQ(Now(), (Shown{true, true, true, true, true, true}));
}

TEST_F(GameUITest, TheTutorialShowsOnlyTheButtonsItsStateAllows) {
  Hud().OnStartTutorial();
  EXPECT_EQ(Now(), (Shown{true, true, false, false, false, false}));
  TutorialUI::TutorialStateSetting state;
  state.UI.isInventoryButtonEnabled = true;
  state.UI.isInteractionButtonEnabled = false;
  // The state names only the inventory and interaction buttons here, so shop and pause stay hidden
  // as the tutorial's start left them.
  Hud().OnUpdateTutorialState(state);
  EXPECT_EQ(Now(), (Shown{true, true, true, false, false, false}));
  state.UI.isInteractionButtonEnabled = true;
  Hud().OnUpdateTutorialState(state);
  EXPECT_EQ(Now(), (Shown{true, true, true, false, false, true}));
  // A window closing during the tutorial brings back nothing it hid.
  GameController::Pause();
  // Outside a tutorial this same Resume shows all four buttons.
  GameController::Resume();
  EXPECT_FALSE(Hud().IsShopButtonShown());
  EXPECT_FALSE(Hud().IsPauseButtonShown());
  Hud().ShowCookButton();
  EXPECT_FALSE(Hud().IsCookButtonShown());
  Hud().OnFinishTutorial();
  EXPECT_EQ(Now(), (Shown{true, true, true, true, true, true}));
}

TEST_F(GameUITest, EscapeWithTheCursorAlreadyFreeOpensThePause) {
  mover->Look.SetCursorLock(true);
  // The press and its release are injected separately, and frames must run before the cursor state
  // is read.
  in.MouseDown(engine::MouseButton::Left);
  in.After(1).MouseUp(engine::MouseButton::Left);
  Frames(3);
  ASSERT_EQ(engine::Cursor::LockState(), engine::CursorLockMode::Locked);
  in.KeyPress(engine::Key::Escape);
  Frames(3);
  EXPECT_NE(engine::Cursor::LockState(), engine::CursorLockMode::Locked) << "the first Escape frees the cursor";
  EXPECT_FALSE(PauseWindow().IsActive());
  in.KeyPress(engine::Key::Escape);
  Frames(3);
  EXPECT_TRUE(PauseWindow().IsActive());
  PauseWindow().ContinueButtonClick();
  Frames(2);

  // With the inventory window open, Escape is not the pause button.
  InventoryView::OnOpenInventory.Invoke();
  Frames(2);
  // The cursor is already free here, since continuing after an Escape pause leaves it so. A single
  // Escape would therefore open the pause if the inventory were closed, which gives the check
  // below its meaning.
  in.KeyPress(engine::Key::Escape);
  Frames(3);
  EXPECT_FALSE(PauseWindow().IsActive());
  InventoryView::OnCloseInventory.Invoke();
}

TEST_F(GameUITest, ContinueClickedHandsPlayBackWithTheCursorAsThePlayerHadIt) {
  struct Case {
    const char* name;
    bool byEscape;  // else by minimising while looking around with the cursor locked
    // With the cursor free, one Escape pauses. With it locked, the first Escape only frees it and
    // the second pauses, hence 2.
    int escapesToPauseAgain;
  };
  for (const Case& c : {Case{"paused with Escape: the cursor stays free, one Escape pauses again", true, 1},
                        Case{"paused by minimising: locked again, Escape frees it first", false, 2}}) {
    SCOPED_TRACE(c.name);
    mover->Look.SetCursorLock(true);
    in.MouseDown(engine::MouseButton::Left);
    in.After(1).MouseUp(engine::MouseButton::Left);
    Frames(3);
    ASSERT_EQ(engine::Cursor::LockState(), engine::CursorLockMode::Locked);
    if (c.byEscape) {
      in.KeyPress(engine::Key::Escape);
      // Frames between the two presses let the first free the cursor before the second arrives.
      Frames(3);
      in.KeyPress(engine::Key::Escape);
    } else {
      // The window opens with the cursor still locked, and that is the state Continue has to give
      // back.
      Hud().OnGameMinimized(true);
    }
    Frames(30);  // the window's rows slid in
    ASSERT_TRUE(PauseWindow().IsActive());
    engine::Vec2 at;
    const engine::Transform* button = PauseWindow().transform().Find("Window/Continue Button");
    ASSERT_NE(button, nullptr);
    // The click goes to the button's position on screen, so it is measured only after the rows
    // have stopped sliding.
    ASSERT_TRUE(engine::InputInjector::CenterOf(button->sceneObject(), at));
    // A real click is used rather than ContinueButtonClick because a left click is also what locks
    // the cursor during play; the one on Continue must not do so after an Escape pause.
    in.Click(at);
    Frames(3);
    ASSERT_FALSE(PauseWindow().IsActive()) << "the click went to Continue";
    EXPECT_EQ(engine::Cursor::LockState() == engine::CursorLockMode::Locked, !c.byEscape);
    // The window must still be closed before each press: for 2 it is checked after 0 and after 1
    // Escapes, and must be open after the second.
    for (int i = 0; i < c.escapesToPauseAgain; ++i) {
      EXPECT_FALSE(PauseWindow().IsActive()) << "after " << i << " Escapes";
      in.KeyPress(engine::Key::Escape);
      Frames(3);
    }
    EXPECT_TRUE(PauseWindow().IsActive());
    PauseWindow().ContinueButtonClick();
    Frames(3);
  }
}

}  // namespace
