// Leaving the forest through its east exit, through the game executable's
// loop and its input script: the run comes into SCENE_05 through the loading
// screen (continued by itself); the player, put just west of the gate, walks
// east into it, the question comes up, he approves with a tap on Yes; the
// game is saved, the loading screen shows its hint and progress and then its
// prompt, a tap on it fades out and the main menu comes. The state file
// tells both loading screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "core/SaveSystem.h"
#include "engine/storage/Storage.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace {

using app::GameApp;
using testsupport::ScriptLine;

constexpr double kDt = 1.0 / 30.0;

TEST(SceneExitScenarioTest, WalkingIntoTheEastExitApprovedGoesThroughTheLoadingScreenToTheMenu) {
  testsupport::TempFolder folder;
  // The gate stands at x 92 on the rising ground; its volume begins at x 89.
  const std::string script =
      ScriptLine(0.5, R"("type": "place", "position": [87.2, -0.8, 0], "yaw": 90, "pitch": 0)") +
      ScriptLine(1.0, R"("type": "key_down", "key": "W")") +
      ScriptLine(3.5, R"("type": "key_up", "key": "W")") +
      ScriptLine(4.5, R"("type": "tap", "widget": "Exit Confirmation/Panel/Yes")") +
      ScriptLine(8.0, R"("type": "tap", "widget": "Transition UI/Continue Button")") +
      ScriptLine(9.5, R"("type": "key_down", "key": "W")");
  app::Options o = testsupport::ScriptedNewGame(folder.Path(), "exit", script, 11, kDt);
  std::ostringstream out, err;
  GameApp game(o, out, err);
  ASSERT_TRUE(game.Start()) << err.str();

  // Into the game scene through the first loading screen.
  ASSERT_TRUE(testsupport::RunTo(game, 0.1, kDt)) << err.str();
  EXPECT_EQ(app::CaptureState().scene, "SCENE_05");

  // Walking: the question is up before the tap on Yes, and the player stands still.
  ASSERT_TRUE(testsupport::RunTo(game, 4.3, kDt)) << err.str();
  app::GameState asked = app::CaptureState();
  ASSERT_TRUE(asked.position.has_value());
  EXPECT_GT(asked.position->x, 88.5f);
  engine::SceneObject* panel = game.Engine().FindObject("Exit Confirmation");
  ASSERT_TRUE(panel != nullptr && panel->ActiveInHierarchy());

  // Approved: saved as left on a scene change, then the loading screen.
  ASSERT_TRUE(testsupport::RunTo(game, 7.8, kDt)) << err.str();
  const app::GameState loading = app::CaptureState();
  EXPECT_EQ(loading.scene, "Transition Scene");
  ASSERT_TRUE(loading.loading.has_value());
  EXPECT_EQ(loading.loading->from, "SCENE_05");
  EXPECT_EQ(loading.loading->to, "Main Menu");
  EXPECT_TRUE(loading.loading->continueShown);
  EXPECT_FLOAT_EQ(loading.loading->progress, 0.9f);
  EXPECT_EQ(loading.loading->hint.rfind("Hints_", 0), 0u) << loading.loading->hint;
  const auto location = engine::Storage::Current().Saves().Load<SaveSystem::PlayerLocationData>(
      SaveSystem::PlayerLocaltionDataFilename, {});
  EXPECT_EQ(location.CurrentScene, "SCENE_05");
  EXPECT_TRUE(location.IsSaveOnTransitionScene);
  EXPECT_GT(location.CurrentPositionOnScene.Position.x, 88.5f);

  // The tap: the menu.
  while (game.Step()) {
  }
  game.Finish();
  ASSERT_EQ(game.ExitCode(), 0) << err.str();
  EXPECT_EQ(game.FinalState().scene, "Main Menu");
  EXPECT_FALSE(game.FinalState().loading.has_value());

  std::ifstream in(o.stateOut);
  const nlohmann::json state = nlohmann::json::parse(in);
  EXPECT_EQ(state["scene"], "Main Menu");
  EXPECT_TRUE(state["loading"].is_null());
  const nlohmann::json expected = nlohmann::json::parse(R"([
      {"from": "Boot", "to": "SCENE_05", "continued": true},
      {"from": "SCENE_05", "to": "Main Menu", "continued": true}])");
  EXPECT_EQ(state["loading_screens"], expected) << state["loading_screens"].dump();
}

}  // namespace
