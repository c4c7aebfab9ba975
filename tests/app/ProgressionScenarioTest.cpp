// Quests and tasks in play, through the game executable's loop and its input
// script: a new game's player walks past the radio mast in the south woods,
// which finishes the first side task; the reward window comes up and he taps
// Claim. Then he walks
// up to the three flags of the first story quest in the south woods, which
// completes it and starts the next. A second run continues the saved game and
// finds both where they were left.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "tests/support/DataSettings.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace {

using app::GameApp;
using app::GameState;

constexpr double kDt = 1.0 / 30.0;

std::string Line(double t, const std::string& rest) {
  return "{\"t\": " + std::to_string(t) + ", " + rest + "}\n";
}

// Placed 3.5 m north of a flag, facing it, then a walk of 1.6 s (about 6 m) past it.
std::string WalkTo(double t, const std::string& position) {
  return Line(t, R"("type": "place", "position": )" + position + R"(, "yaw": 180, "pitch": 0)") +
         Line(t + 0.3, R"("type": "key_down", "key": "W")") + Line(t + 1.9, R"("type": "key_up", "key": "W")");
}

std::string Script() {
  // 9.5 m west of the mast, 3 m off its line, walking east for 4 s (a footstep every 2.45 m).
  return Line(0.5, R"("type": "place", "position": [16, -0.1, -41], "yaw": 90, "pitch": 0)") +
         Line(0.7, R"("type": "key_down", "key": "W")") + Line(4.7, R"("type": "key_up", "key": "W")") +
         Line(8.0, R"("type": "tap", "widget": "Task Reward Window/Panel/Claim Button")") +
         WalkTo(9.0, "[-12, -0.14, -18.5]") + WalkTo(11.5, "[16, 1.63, -20.5]") +
         WalkTo(14.0, "[-22, -0.62, -31]") + Line(18.0, R"("type": "key_up", "key": "W")");
}

struct RunResult {
  GameState state;
  nlohmann::json file;
};

RunResult Play(const testsupport::TempFolder& folder, bool newGame, const std::string& script) {
  std::ofstream(folder.Path() / "run.jsonl", std::ios::binary | std::ios::trunc) << script;
  app::Options o = testsupport::HeadlessGame(folder.Path() / "save", 5, kDt);
  o.newGame = newGame;
  o.script = folder.Path() / "run.jsonl";
  o.stateOut = folder.Path() / "state.json";
  o.internetProbe = testsupport::kUnansweredProbeUrl;
  std::ostringstream out, err;
  GameApp game(o, out, err);
  RunResult run;
  if (!game.Start()) {
    ADD_FAILURE() << err.str();
    return run;
  }
  while (game.Step()) {
  }
  game.Finish();
  EXPECT_EQ(game.ExitCode(), 0) << err.str();
  run.state = game.FinalState();
  run.file = nlohmann::json::parse(std::ifstream(o.stateOut));
  return run;
}

TEST(ProgressionScenarioTest, AClaimedTaskAndAWalkedQuestLeadOnAndSurviveARestart) {
  testsupport::TempFolder folder;
  const RunResult first = Play(folder, true, Script());
  ASSERT_TRUE(first.state.tasks && first.state.quest);
  const auto& tasks = *first.state.tasks;
  ASSERT_GE(tasks.size(), 2u);
  EXPECT_TRUE(tasks[0].done) << first.file.dump(2);
  EXPECT_EQ(tasks[0].count, tasks[0].target);
  EXPECT_FALSE(tasks[1].done);
  EXPECT_EQ(first.state.coins, 15) << "the first task's coins";
  EXPECT_EQ(first.state.quest->number, 1) << "the walk to the three flags is done" << first.file.dump(2);
  EXPECT_EQ(first.state.quest->progress, 0);
  EXPECT_EQ(first.state.quest->total, 3) << "the next quest's three notes";
  EXPECT_EQ(first.file["quest"], (nlohmann::json{{"number", 1}, {"progress", 0}, {"total", 3}}));
  EXPECT_EQ(first.file["tasks"][0], (nlohmann::json{{"id", 0}, {"count", 5}, {"target", 5}, {"done", true}}));

  const RunResult second = Play(folder, false, Line(2.5, R"("type": "key_up", "key": "W")"));
  ASSERT_TRUE(second.state.tasks && second.state.quest);
  EXPECT_EQ(second.state.quest->number, 1);
  EXPECT_EQ(second.state.quest->total, 3);
  EXPECT_TRUE((*second.state.tasks)[0].done);
  EXPECT_EQ(second.state.coins, 15);
}

}  // namespace
