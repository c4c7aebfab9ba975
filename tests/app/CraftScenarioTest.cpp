// Crafting in play, through the game executable's loop and its input script:
// a new game's player looks down at the branches on the pick-up path until
// they are in his backpack, is placed before the camp's workbench facing it,
// opens the craft window with the action button, taps the tools tab and the
// torch's craft button; the clock skips the receipt's minutes under the skip
// bar, and at its end the torch is in the backpack and the branches and wood
// it took are gone.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "core/TimeSystem.h"
#include "engine/data/DataLibrary.h"
#include "inventory/craft/Receipt.h"
#include "tests/support/DataSettings.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace {

using app::GameApp;
using app::GameState;

constexpr double kDt = 1.0 / 30.0;
constexpr const char* kCraftWindow = "UI/Inventory Window/Window/Craft";

std::string Line(double t, const std::string& rest) {
  return "{\"t\": " + std::to_string(t) + ", " + rest + "}\n";
}

std::string Script() {
  return Line(0.5, R"("type": "place", "position": [-1.2, 0.9, 2.3], "yaw": 0, "pitch": 42)") +
         Line(3.0, R"("type": "place", "position": [-1.2, 0.9, 2.3], "yaw": 0, "pitch": 42)") +
         Line(5.0, R"("type": "place", "position": [-6, 0.9, 1.5], "yaw": 0, "pitch": 30)") +
         Line(6.0, R"("type": "key_down", "key": "E")") + Line(6.1, R"("type": "key_up", "key": "E")") +
         Line(7.0, std::string(R"("type": "tap", "widget": ")") + kCraftWindow + "/Tools Tab\"") +
         Line(8.0, std::string(R"("type": "tap", "widget": ")") + kCraftWindow +
                       "/List/Content/Torch Receipt/Craft Button\"") +
         Line(13.0, R"("type": "key_up", "key": "E")");
}

int CountOf(const GameState& state, const std::string& item) {
  int n = 0;
  for (const app::SlotReading& slot : state.inventory) n += slot.item == item ? slot.count : 0;
  return n;
}

int Minutes(const GameState& s) { return (s.day * 24 + s.hour) * 60 + s.minute; }

TEST(CraftScenarioTest, AtTheCampWorkbenchGatheredBranchesBecomeATorchOverTheSkip) {
  testsupport::TempFolder folder;
  std::ofstream(folder.Path() / "craft.jsonl", std::ios::binary) << Script();
  app::Options o = testsupport::HeadlessGame(folder.Path() / "save", 5, kDt);
  o.newGame = true;
  o.script = folder.Path() / "craft.jsonl";
  o.stateOut = folder.Path() / "craft.json";
  o.internetProbe = testsupport::kUnansweredProbeUrl;
  std::ostringstream out, err;
  GameApp game(o, out, err);
  ASSERT_TRUE(game.Start()) << err.str();
  const auto runTo = [&](double seconds) {
    while (game.GameSceneFrames() < std::llround(seconds / kDt)) {
      if (!game.Step()) return false;
    }
    return true;
  };
  const Receipt* torch = engine::DataLibrary::Current().FindAsset<Receipt>("Torch Receipt");
  ASSERT_NE(torch, nullptr);
  ASSERT_TRUE(runTo(0.4)) << err.str();
  const GameState start = app::CaptureState();

  ASSERT_TRUE(runTo(5.5)) << err.str();
  const GameState gathered = app::CaptureState();
  EXPECT_EQ(CountOf(gathered, "Branch"), CountOf(start, "Branch") + 2) << "the path's two branches";
  ASSERT_TRUE(gathered.lookingAt);
  EXPECT_EQ(gathered.lookingAt->object, "Workbench/Table");
  EXPECT_EQ(gathered.lookingAt->kind, "Workbench");
  EXPECT_FALSE(gathered.crafting);

  ASSERT_TRUE(runTo(9.0)) << err.str();
  const GameState crafting = app::CaptureState();
  ASSERT_TRUE(crafting.crafting) << out.str();
  EXPECT_EQ(*crafting.crafting, "Torch Receipt");
  EXPECT_EQ(CountOf(crafting, "Branch"), CountOf(gathered, "Branch")) << "taken only at the skip's end";

  while (game.Step()) {
  }
  game.Finish();
  ASSERT_EQ(game.ExitCode(), 0) << err.str();
  const GameState end = game.FinalState();
  EXPECT_FALSE(end.crafting);
  EXPECT_EQ(CountOf(end, "Torch"), CountOf(start, "Torch") + 1);
  EXPECT_EQ(CountOf(end, "Branch"), CountOf(gathered, "Branch") - torch->Resources.Counts[0]);
  EXPECT_EQ(CountOf(end, "Wood"), CountOf(gathered, "Wood") - torch->Resources.Counts[1]);
  EXPECT_GE(Minutes(end) - Minutes(crafting), torch->CraftMinutes - 10) << "the clock skipped the craft";
  const nlohmann::json file = nlohmann::json::parse(std::ifstream(o.stateOut));
  EXPECT_TRUE(file["crafting"].is_null());
}

}  // namespace
