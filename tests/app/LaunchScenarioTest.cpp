// A player's launches through the game executable's loop and its input script, from a fresh
// save folder: the first launch asks for the advertising consent and, declined, goes to the
// tutorial; once a game is saved (tutorial passed) the launch opens the main menu, whose new
// game (asked over the save) leaves through the loading screen into the forest, where the
// player walks and the game is saved on exit; the next launch's Continue comes back to where
// he was.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "core/SaveSystem.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/Storage.h"
#include "progression/ads/AdsSystem.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace {

using testsupport::ScriptLine;
using testsupport::ScriptTouch;

constexpr double kDt = 1.0 / 30.0;

std::string Wait(double t, const std::string& pointer, const std::string& value) {
  return ScriptLine(t, R"("type": "wait", "state": ")" + pointer + R"(", "equals": ")" + value + R"(")");
}

struct Launch {
  app::GameState state;
  nlohmann::json file;
  int acceptAds = 0;
};

// The player's launch ("--scene Boot") following `script`, saving on exit when asked.
Launch RunLaunch(const std::filesystem::path& folder, const std::string& name, const std::string& script,
                 bool saveOnExit) {
  app::Options o = testsupport::ScriptedNewGame(folder, name, script, 21, kDt);
  o.newGame = false;
  o.scene = "Boot";
  o.saveOnExit = saveOnExit;
  std::ostringstream out, err;
  app::GameApp game(o, out, err);
  Launch launch;
  EXPECT_TRUE(game.Start()) << err.str();
  EXPECT_TRUE(game.PlayersLaunch());
  while (game.Step()) {
  }
  launch.acceptAds = engine::Storage::Current().Settings().GetInt(AdsSystem::AcceptAdsKey, 0);
  game.Finish();
  EXPECT_EQ(game.ExitCode(), 0) << err.str();
  launch.state = game.FinalState();
  std::ifstream in(o.stateOut);
  launch.file = nlohmann::json::parse(in);
  return launch;
}

// A short new game in the launches' save folder, saved on exit with the tutorial passed, as a
// finished tutorial leaves it.
void SaveAGameWithTheTutorialPassed(const std::filesystem::path& folder) {
  app::Options o = testsupport::HeadlessGame(folder / "save", 21, kDt);
  o.newGame = true;
  o.frames = 20;
  o.saveOnExit = true;
  o.internetProbe = testsupport::kUnansweredProbeUrl;
  std::ostringstream out, err;
  app::GameApp game(o, out, err);
  ASSERT_EQ(game.Run(), 0) << err.str();
}

TEST(LaunchScenarioTest, ConsentThenTutorialThenTheMenusNewGameAndContinue) {
  testsupport::TempFolder folder;

  // The first launch: the question, declined; the tutorial comes without a loading screen.
  const Launch first = RunLaunch(folder.Path(), "first",
                                 Wait(0.1, "/screen", "consent") +
                                     ScriptTouch(0.3, "tap", "Boot UI/Consent Panel/Decline Button") +
                                     Wait(0.4, "/scene", "Tutorial"),
                                 false);
  EXPECT_EQ(first.state.scene, "Tutorial");
  EXPECT_EQ(first.acceptAds, -1);
  EXPECT_TRUE(first.file["screen"].is_null());
  EXPECT_TRUE(first.file["loading_screens"].empty());

  // A game played and saved with the tutorial passed, as a finished tutorial leaves it.
  ASSERT_NO_FATAL_FAILURE(SaveAGameWithTheTutorialPassed(folder.Path()));

  // The menu (no question any more): New game, asked over the save, into the forest; a walk.
  const Launch played = RunLaunch(
      folder.Path(), "played",
      Wait(0.1, "/screen", "menu") + ScriptTouch(0.9, "tap", "Main Menu UI/Buttons/New Game Button") +
          Wait(1.0, "/screen", "confirmation") +
          ScriptTouch(1.5, "tap", "Main Menu UI/Confirmation Window/Panel/Yes") + Wait(1.6, "/scene", "SCENE_05") +
          ScriptLine(2.5, R"("type": "key_down", "key": "W")") + ScriptLine(4.0, R"("type": "key_up", "key": "W")"),
      true);
  EXPECT_EQ(played.state.scene, "SCENE_05");
  EXPECT_TRUE(played.state.tutorial.passed);
  const nlohmann::json screens = nlohmann::json::parse(R"([{"from": "Main Menu", "to": "SCENE_05", "continued": true}])");
  EXPECT_EQ(played.file["loading_screens"], screens) << played.file["loading_screens"].dump();
  ASSERT_TRUE(played.state.position.has_value());
  const engine::Vec3 walked = *played.state.position;
  EXPECT_GT(std::hypot(walked.x, walked.z), 1.0f) << "the new game starts at the spawn point; he walked off";

  // The next launch's Continue: back where he was saved.
  const Launch continued = RunLaunch(folder.Path(), "continued",
                                     Wait(0.1, "/screen", "menu") +
                                         ScriptTouch(0.9, "tap", "Main Menu UI/Buttons/Continue Button") +
                                         Wait(1.0, "/scene", "SCENE_05"),
                                     false);
  EXPECT_EQ(continued.state.scene, "SCENE_05");
  ASSERT_TRUE(continued.state.position.has_value());
  EXPECT_NEAR(continued.state.position->x, walked.x, 0.2f);
  EXPECT_NEAR(continued.state.position->z, walked.z, 0.2f);
}

// From a fresh save folder to the forest and back through the pause window: the first launch's
// question, then (a game saved with the tutorial passed) the menu's new game; the player walks,
// pauses with the HUD's button, saves, leaves for the main menu (asked first) and continues
// from the menu: he is back where he saved, nothing saved on the way out.
TEST(LaunchScenarioTest, NewGamePlayedThenPausedSavedLeftForTheMenuAndContinued) {
  testsupport::TempFolder folder;
  RunLaunch(folder.Path(), "first",
            Wait(0.1, "/screen", "consent") + ScriptTouch(0.3, "tap", "Boot UI/Consent Panel/Accept Button") +
                Wait(0.4, "/scene", "Tutorial"),
            false);
  ASSERT_NO_FATAL_FAILURE(SaveAGameWithTheTutorialPassed(folder.Path()));
  const std::string pause = "UI/Pause UI/Window/";
  const auto shown = [](double t, const std::string& widget) {
    return ScriptLine(t, R"("type": "wait", "widget": ")" + widget + R"(")");
  };
  const Launch run = RunLaunch(
      folder.Path(), "paused",
      Wait(0.1, "/screen", "menu") + ScriptTouch(0.9, "tap", "Main Menu UI/Buttons/New Game Button") +
          Wait(1.0, "/screen", "confirmation") +
          ScriptTouch(1.5, "tap", "Main Menu UI/Confirmation Window/Panel/Yes") + Wait(1.6, "/scene", "SCENE_05") +
          ScriptLine(2.5, R"("type": "key_down", "key": "W")") + ScriptLine(4.0, R"("type": "key_up", "key": "W")") +
          ScriptTouch(4.5, "tap", "UI/Game UI/Pause Button") + Wait(4.6, "/screen", "pause") +
          shown(4.7, pause + "Exit Button") + ScriptTouch(5.2, "tap", pause + "Save Button") +
          ScriptLine(5.3, R"("type": "wait", "state": "/pause/saved", "equals": true)") +
          ScriptTouch(5.8, "tap", pause + "Exit Button") + Wait(5.9, "/screen", "confirmation") +
          ScriptTouch(6.4, "tap", "UI/Pause UI/Exit Confirmation/Panel/Yes") + Wait(6.5, "/scene", "Main Menu") +
          Wait(6.6, "/screen", "menu") + ScriptTouch(7.4, "tap", "Main Menu UI/Buttons/Continue Button") +
          Wait(7.5, "/scene", "SCENE_05"),
      false);
  EXPECT_EQ(run.state.scene, "SCENE_05");
  EXPECT_TRUE(run.file["screen"].is_null()) << run.file["screen"].dump();
  ASSERT_TRUE(run.state.position.has_value());
  EXPECT_GT(std::hypot(run.state.position->x, run.state.position->z), 1.0f)
      << "continued where the pause window saved him, off the spawn point";
}

TEST(LaunchScenarioTest, AHeadlessLaunchWithNothingToEndItIsRefused) {
  testsupport::TempFolder folder;
  app::Options o = testsupport::HeadlessGame(folder.Path() / "save", 1, kDt);
  o.scene = "Boot";
  std::ostringstream out, err;
  app::GameApp game(o, out, err);
  EXPECT_EQ(game.Run(), 2);
  EXPECT_NE(err.str().find("needs --script or --frames"), std::string::npos) << err.str();
}

}  // namespace
