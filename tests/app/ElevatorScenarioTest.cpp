// The lookout elevator in play, through the game executable's loop and its
// input script: a new game's player, put east of the elevator's pad, walks
// west onto its platform and faces the platform's panel; the action button
// sends the platform up with him and the loose crate, and the game is saved
// as the run ends. Continued, the game puts the platform back at the top and
// the player on it, where he stays.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace {

using app::GameApp;
using app::GameState;
using testsupport::ScriptLine;

constexpr double kDt = 1.0 / 30.0;
// The platform's floor at the upper stop, and the body's centre 0.9 m above it.
constexpr float kUpperFloorY = 7.25f;
constexpr float kBodyAboveFeet = 0.9f;

const app::ElevatorReading* TheElevator(const GameState& s) {
  for (const app::ElevatorReading& e : s.elevators) {
    if (e.object == "Elevator") return &e;
  }
  return nullptr;
}

class ElevatorScenarioTest : public testing::Test {
 protected:
  app::Options Options(const std::string& script, bool newGame, long long frames) {
    app::Options o = testsupport::ScriptedNewGame(folder.Path(), "elevator-" + std::to_string(++runs_), script, 11, kDt);
    o.newGame = newGame;
    o.saveOnExit = true;
    o.frames = frames;
    return o;
  }

  testsupport::TempFolder folder;
  int runs_ = 0;
};

TEST_F(ElevatorScenarioTest, ThePlayerRidesUpAndAContinuedGameFindsHimAtTheTop) {
  {
    // East of the pad, on the ground, facing the platform's panel on its west rail.
    const std::string script =
        ScriptLine(0.5, R"("type": "place", "position": [-61.44, 2.4, 67.95], "yaw": 280, "pitch": 26)") +
        ScriptLine(1.5, R"("type": "key_down", "key": "W")") + ScriptLine(2.35, R"("type": "key_up", "key": "W")") +
        ScriptLine(3.0, R"("type": "key_down", "key": "E")") + ScriptLine(3.1, R"("type": "key_up", "key": "E")");
    app::Options o = Options(script, true, std::llround(11.0 / kDt));
    std::ostringstream out, err;
    GameApp game(o, out, err);
    ASSERT_TRUE(game.Start()) << err.str();
    ASSERT_TRUE(testsupport::RunTo(game, 1.0, kDt)) << err.str();
    const GameState start = app::CaptureState();
    ASSERT_NE(TheElevator(start), nullptr);
    EXPECT_EQ(TheElevator(start)->stop, "Down");
    ASSERT_TRUE(testsupport::RunTo(game, 2.9, kDt)) << err.str();
    const GameState onPlatform = app::CaptureState();
    ASSERT_TRUE(onPlatform.position);
    EXPECT_LT(onPlatform.position->x, -63.0f) << "he walked onto the platform";
    EXPECT_NEAR(onPlatform.position->y, 1.25f + kBodyAboveFeet, 0.15f);
    ASSERT_TRUE(onPlatform.lookingAt);
    EXPECT_EQ(onPlatform.lookingAt->object, "Elevator/Platform/Cabin Panel");
    EXPECT_EQ(onPlatform.lookingAt->kind, "Press");
    ASSERT_TRUE(testsupport::RunTo(game, 4.0, kDt)) << err.str();
    const GameState riding = app::CaptureState();
    EXPECT_TRUE(TheElevator(riding)->moving);
    EXPECT_TRUE(TheElevator(riding)->movingUp);
    while (game.Step()) {
    }
    game.Finish();
    ASSERT_EQ(game.ExitCode(), 0) << err.str();
    const GameState end = game.FinalState();
    ASSERT_NE(TheElevator(end), nullptr);
    EXPECT_EQ(TheElevator(end)->stop, "Up");
    EXPECT_FALSE(TheElevator(end)->moving);
    ASSERT_TRUE(end.position);
    EXPECT_NEAR(end.position->y, kUpperFloorY + kBodyAboveFeet, 0.15f) << "he rode up";
    // The crate rode along on the platform.
    bool crateUp = false;
    for (const app::ContainerReading& c : end.containers) {
      if (c.name == "Tower Crate") crateUp = c.position[1] > kUpperFloorY - 0.2f;
    }
    EXPECT_TRUE(crateUp);
    const nlohmann::json file = nlohmann::json::parse(std::ifstream(o.stateOut));
    ASSERT_EQ(file["elevators"].size(), 1u);
    EXPECT_EQ(file["elevators"][0]["stop"], "Up");
    EXPECT_EQ(file["elevators"][0]["value"], 1.0);
  }
  {
    app::Options o = Options("", false, std::llround(3.0 / kDt));
    std::ostringstream out, err;
    GameApp game(o, out, err);
    ASSERT_TRUE(game.Start()) << err.str();
    ASSERT_TRUE(testsupport::RunTo(game, 0.5, kDt)) << err.str();
    const GameState loaded = app::CaptureState();
    ASSERT_NE(TheElevator(loaded), nullptr);
    EXPECT_EQ(TheElevator(loaded)->stop, "Up") << "the record put the platform back at the top";
    while (game.Step()) {
    }
    game.Finish();
    ASSERT_EQ(game.ExitCode(), 0) << err.str();
    const GameState end = game.FinalState();
    ASSERT_TRUE(end.position);
    EXPECT_NEAR(end.position->y, kUpperFloorY + kBodyAboveFeet, 0.15f) << "he stands on the platform, not below it";
    EXPECT_LT(std::abs(end.position->x - -64.0f), 1.2f);
  }
}

}  // namespace
