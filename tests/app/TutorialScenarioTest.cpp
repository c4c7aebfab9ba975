// The tutorial played through the executable's loop by its input script
// (tests/app/fixtures/tutorial-playthrough.jsonl): the cutscene skipped with
// its two buttons, every lesson card held until it closes, the look and the
// walk, the shore's trigger, the axe picked up by looking at it and dragged
// onto the character, the pine felled, the bonfire fed, the OK by the fire,
// the shore left, the beans taken, water and beans dragged onto the
// character, the tutorial box opened and its shirt put on, the bed and its
// Sleep button, the yard, the bow picked up and taken in hand.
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

int CountOf(const app::GameState& s, const std::string& item) {
  int n = 0;
  for (const app::SlotReading& slot : s.inventory) n += slot.item == item ? slot.count : 0;
  return n;
}

TEST(TutorialScenarioTest, TheScriptPlaysTheTutorialFromTheCutsceneToTheBowInHand) {
  testsupport::TempFolder folder;
  app::Options o = testsupport::HeadlessGame(folder.Path() / "save", 7, 1.0 / 30.0);
  o.internetProbe = testsupport::kUnansweredProbeUrl;
  o.newGame = true;
  o.scene = "Tutorial";
  o.script = std::filesystem::path(FROSTBOUND_SOURCE_DIR) / "tests/app/fixtures/tutorial-playthrough.jsonl";
  o.stateOut = folder.Path() / "state.json";
  std::ostringstream out, err;
  app::GameApp game(o, out, err);
  ASSERT_TRUE(game.Start()) << err.str();
  while (game.Step()) {
  }
  game.Finish();
  ASSERT_EQ(game.ExitCode(), 0) << err.str();
  const app::GameState& end = game.FinalState();
  EXPECT_EQ(end.scene, "Tutorial");
  ASSERT_TRUE(end.tutorial.state) << err.str();
  EXPECT_EQ(*end.tutorial.state, "TapToAim");
  EXPECT_FALSE(end.tutorial.passed);
  // What the steps did: the pine is down, the beans and one water are gone,
  // the shirt is worn, the bow is in hand beside the axe on the hotbar.
  ASSERT_TRUE(end.breakables);
  EXPECT_EQ(end.breakables->broken, 1);
  EXPECT_EQ(CountOf(end, "Beans"), 0);
  EXPECT_EQ(CountOf(end, "Water"), 1);
  ASSERT_TRUE(end.worn[1]);
  EXPECT_EQ(end.worn[1]->item, "Shirt1");
  ASSERT_TRUE(end.held);
  EXPECT_EQ(*end.held, "Bow");
  ASSERT_GE(end.hotbar.size(), 3u);
  ASSERT_TRUE(end.hotbar[1]);
  EXPECT_EQ(end.hotbar[1]->item, "Axe");
  ASSERT_EQ(end.bonfires.size(), 1u);
  EXPECT_GT(end.bonfires[0].value, 0);
  // The state file says the same.
  std::ifstream in(o.stateOut);
  const nlohmann::json file = nlohmann::json::parse(in);
  EXPECT_EQ(file["tutorial"]["state"], "TapToAim");
  EXPECT_EQ(file["tutorial"]["passed"], false);
}

}  // namespace
