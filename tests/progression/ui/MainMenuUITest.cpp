/*
 * Taps the main menu's buttons in a booted game and checks where they stand, which dialog opens
 * and which scene the menu leaves for. Each test, and each pass of a table, builds its own
 * MenuWorld, with a saved game in SCENE_05 or with none. A tap changes the menu's state and the
 * save at once, while slides and scene changes need Run to pass time, so the checks come in that
 * order. The save system's static TransitionData tells where a change leads while the loading
 * scene is still the active one.
 */
#include "progression/ui/MainMenuUI.h"

#include <gtest/gtest.h>

#include <string>

#include "core/GameController.h"
#include "core/SaveSystem.h"
#include "core/ui/ConfirmationWindow.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "tests/progression/ui/MenuWorld.h"

namespace {

using menutest::MenuWorld;

// Paths are relative to the "Main Menu UI" object, under which MenuWorld looks them up.
const char* const kButtons[] = {"Buttons/Continue Button", "Buttons/New Game Button", "Buttons/Settings Button",
                                "Buttons/About Button", "Buttons/Exit Button"};

// The dialog has to be found while hidden too, because tests ask it IsShown() and expect false.
ConfirmationWindow& Dialog() { return *engine::FindFirst<ConfirmationWindow>(true); }

float X(const std::string& path) { return MenuWorld::Object(path)->transform().LocalPosition().x; }

TEST(MainMenuUITest, TheButtonsSlideInWithTheirTextsAndContinueOnlyWithASave) {
  for (bool saved : {true, false}) {
    SCOPED_TRACE(saved ? "a game saved" : "nothing saved");
    MenuWorld m(saved);
    EXPECT_TRUE(m.Menu().IsMenuOpen());
    EXPECT_TRUE(m.Menu().IsShown());
    EXPECT_EQ(MenuWorld::TextOf("Title"), "Frostbound");
    EXPECT_EQ(MenuWorld::TextOf("Buttons/Continue Button/Text"), "Continue");
    EXPECT_EQ(MenuWorld::TextOf("Buttons/New Game Button/Text"), "New Game");
    EXPECT_EQ(MenuWorld::TextOf("Buttons/Settings Button/Text"), "Settings");
    EXPECT_EQ(MenuWorld::TextOf("Buttons/Exit Button/Text"), "Exit");
    EXPECT_EQ(MenuWorld::TextOf("Buttons/About Button/Text"), "About");
    // On screen: the buttons at their authored centre; Continue a screen width to the left
    // without a save.
    for (const char* button : kButtons) {
      SCOPED_TRACE(button);
      // Only Continue depends on the save; converting to std::string compares the text rather than
      // the pointers.
      const bool away = !saved && std::string(button) == "Buttons/Continue Button";
      if (away) {
        EXPECT_LT(X(button), -1000.0f);
      } else {
        EXPECT_NEAR(X(button), 0.0f, 1e-3f);
      }
    }
    EXPECT_NEAR(X("Title"), 0.0f, 1e-3f);
    // Hidden for the settings: the title leaves to the right, the buttons to the left.
    ASSERT_TRUE(MenuWorld::Tap("Buttons/Settings Button"));
    EXPECT_FALSE(m.Menu().IsShown());
    // The menu counts as hidden from the tap on, but its parts are still sliding; 0.8 s is 40
    // frames of 0.02 s, the same wait MenuWorld uses after opening the menu.
    m.Run(0.8);
    EXPECT_GT(X("Title"), 1000.0f);
    EXPECT_LT(X("Buttons/Exit Button"), -1000.0f);
  }
}

TEST(MainMenuUITest, NewGameAsksOverASaveWithTheTutorialChoiceAndLeavesThroughTheLoadingScene) {
  struct Case {
    const char* name;
    bool saved;
    bool tick;  // the tutorial box ticked in the dialog
    std::string scene;
  };
  const Case cases[] = {
      {"no save: at once, without the tutorial", false, false, "SCENE_05"},
      {"over a save, without the tutorial", true, false, "SCENE_05"},
      {"over a save, with the tutorial", true, true, "Tutorial"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuWorld m(c.saved);
    engine::LogCapture log;
    ASSERT_TRUE(MenuWorld::Tap("Buttons/New Game Button"));
    if (c.saved) {
      ASSERT_TRUE(Dialog().IsShown());
      EXPECT_EQ(Dialog().Type(), ConfirmationTypes::NewGame);
      EXPECT_TRUE(Dialog().IsShowTutorialButton());
      EXPECT_FALSE(m.Menu().IsLeaving());
      EXPECT_TRUE(SaveSystem::Instance()->CheckHavingSave()) << "nothing is cleared before the answer";
      if (c.tick) Dialog().TutorialButtonClick();
      Dialog().YesButtonClick();
    } else {
      EXPECT_FALSE(Dialog().IsShown());
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Start new game"));
    EXPECT_TRUE(m.Menu().IsLeaving());
    EXPECT_EQ(m.Menu().NextSceneName(), c.scene);
    EXPECT_FALSE(SaveSystem::Instance()->CheckHavingSave());
    // MenuWorld stores the tutorial as passed. Unticked, the flag stays true even though the save
    // is cleared; ticked, it turns false and the target becomes the tutorial scene.
    EXPECT_EQ(SaveSystem::Instance()->Tutorial().IsBaseTutorialPassed, !c.tick);
    // The curtain closes, then the change starts and the loading scene takes over.
    m.Run(GameController::TransiteTime - 0.05);
    EXPECT_FALSE(GameController::IsTransiting());
    m.Run(0.1);
    EXPECT_TRUE(GameController::IsTransiting());
    EXPECT_EQ(SaveSystem::TransitionData.From, "Main Menu");
    EXPECT_EQ(SaveSystem::TransitionData.To, c.scene);
    m.Run(GameController::TransiteTime + 0.1);
    EXPECT_EQ(MenuWorld::Active(), GameController::TransitionSceneName);
  }
}

TEST(MainMenuUITest, EveryButtonAndKeyIsInertOnceTheMenuLeaves) {
  MenuWorld m(true);
  // Capturing starts before the first tap, so the log checks below cover everything the menu does
  // while leaving.
  engine::LogCapture log;
  ASSERT_TRUE(MenuWorld::Tap("Buttons/Continue Button"));
  ASSERT_TRUE(m.Menu().IsLeaving());
  EXPECT_EQ(m.Menu().NextSceneName(), "SCENE_05");
  // The results are ignored on purpose: a button may refuse the tap or take it without effect.
  // Continue is tapped a second time here as well.
  for (const char* button : kButtons) MenuWorld::Tap(button);
  m.Press(engine::Key::Escape);
  EXPECT_FALSE(Dialog().IsShown()) << "neither the new game nor the exit question";
  EXPECT_FALSE(m.Settings().IsOpen());
  EXPECT_TRUE(SaveSystem::Instance()->CheckHavingSave()) << "no new game cleared the save";
  EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Start new game"));
  // Two transition times cover the closing curtain and the change itself; a second request made on
  // the way would have logged the warning checked below.
  m.Run(GameController::TransiteTime * 2 + 0.1);
  EXPECT_EQ(MenuWorld::Active(), GameController::TransitionSceneName);
  EXPECT_EQ(SaveSystem::TransitionData.To, "SCENE_05");
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "A scene change is already under way"));
}

TEST(MainMenuUITest, ContinueTakesTheSavedSceneAndStaysWhenItCannotBeLoaded) {
  MenuWorld m(true);
  // This replaces the SCENE_05 record written by the constructor with a scene that cannot be
  // loaded.
  m.WriteSave("Nowhere");
  SaveSystem::TransitionData.To = "Main Menu";  // what the way here left
  ASSERT_TRUE(MenuWorld::Tap("Buttons/Continue Button"));
  EXPECT_FALSE(m.Menu().IsLeaving());
  EXPECT_TRUE(m.Menu().IsMenuOpen());
  m.Run(1.5);
  EXPECT_EQ(MenuWorld::Active(), "Main Menu");
}

TEST(MainMenuUITest, EscapeAsksToQuitAndUnderTheDialogAnswersNo) {
  MenuWorld m(true);
  m.Press(engine::Key::Escape);
  ASSERT_TRUE(Dialog().IsShown());
  EXPECT_EQ(Dialog().Type(), ConfirmationTypes::ExitFromMainMenu);
  EXPECT_FALSE(m.Menu().IsMenuOpen());
  // The same key now goes to the open dialog, which takes it as No: the menu opens again and no
  // quit is requested.
  m.Press(engine::Key::Escape);
  EXPECT_FALSE(Dialog().IsShown());
  EXPECT_TRUE(m.Menu().IsMenuOpen());
  EXPECT_FALSE(m.world.Engine().QuitRequested());

  // Under the new game's question the back key answers no, never turning it into the exit one.
  ASSERT_TRUE(MenuWorld::Tap("Buttons/New Game Button"));
  m.Press(engine::Key::Escape);
  EXPECT_FALSE(Dialog().IsShown());
  EXPECT_FALSE(m.Menu().IsLeaving());
  EXPECT_TRUE(SaveSystem::Instance()->CheckHavingSave());
  m.Run(0.5);

  // The button leads to the same question as Escape, and only the Yes answer requests the quit.
  ASSERT_TRUE(MenuWorld::Tap("Buttons/Exit Button"));
  Dialog().YesButtonClick();
  EXPECT_TRUE(m.world.Engine().QuitRequested());
}

}  // namespace
