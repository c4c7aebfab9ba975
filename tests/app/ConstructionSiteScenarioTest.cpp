// A construction site in play, through the game executable's loop and its
// input script: a new game's player picks up the firewood and the stone on
// the pick-up path, walks to the south yard's woodshed site (its panel comes
// up) and hands in his wood at its pile of materials with the action button,
// one unit a press; the game is saved as it ends. Continued, the site still
// holds the wood; he hands in the branches and the stone, the shed stands
// and the builder's fence is gone. A press on the finished site takes
// nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/DataSettings.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace {

using app::GameApp;
using app::GameState;

constexpr double kDt = 1.0 / 30.0;
constexpr const char* kSite = "Woodshed Site";

using testsupport::ScriptLine;

// Before the pile of materials, looking down at it, then `presses` presses
// of the action button half a second apart from `from`.
std::string AtThePile(double at, int presses) {
  std::string s = ScriptLine(at, R"("type": "place", "position": [1.5, 0.9, -3.7], "yaw": 180, "pitch": 40)");
  for (int i = 0; i < presses; ++i) {
    const double t = at + 1.0 + 0.5 * i;
    s += ScriptLine(t, R"("type": "key_down", "key": "E")") + ScriptLine(t + 0.1, R"("type": "key_up", "key": "E")");
  }
  return s;
}

int CountOf(const GameState& state, const std::string& item) {
  int n = 0;
  for (const app::SlotReading& slot : state.inventory) n += slot.item == item ? slot.count : 0;
  return n;
}

const app::SiteReading* Site(const GameState& s) {
  for (const app::SiteReading& site : s.sites) {
    if (site.object == kSite) return &site;
  }
  return nullptr;
}

class ConstructionSiteScenarioTest : public testing::Test {
 protected:
  app::Options Options(const std::string& script, bool newGame) {
    app::Options o = testsupport::ScriptedNewGame(folder.Path(), "site-" + std::to_string(++scripts_), script, 7, kDt);
    o.newGame = newGame;
    o.saveOnExit = true;
    return o;
  }

  testsupport::TempFolder folder;
  int scripts_ = 0;
};

TEST_F(ConstructionSiteScenarioTest, ItemsHandedInOneAPressFinishTheWoodshedAcrossASave) {
  {
    // The firewood at (1.2, 0, 7.2) and the stone at (1.4, 0, 5), 1.7 m south of each.
    const std::string script =
        ScriptLine(0.5, R"("type": "place", "position": [1.2, 0.9, 5.5], "yaw": 0, "pitch": 42)") +
        ScriptLine(3.0, R"("type": "place", "position": [1.4, 0.9, 3.3], "yaw": 0, "pitch": 42)") + AtThePile(5.5, 3);
    app::Options o = Options(script, true);
    std::ostringstream out, err;
    GameApp game(o, out, err);
    ASSERT_TRUE(game.Start()) << err.str();
    while (game.GameSceneFrames() < 12) ASSERT_TRUE(game.Step()) << err.str();
    const GameState start = app::CaptureState();
    ASSERT_NE(Site(start), nullptr);
    EXPECT_EQ(Site(start)->counts, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Site(start)->required, 6);
    EXPECT_FALSE(Site(start)->panelShown) << "the yard is far from the spawn";
    while (game.GameSceneFrames() < std::llround(6.3 / kDt)) ASSERT_TRUE(game.Step()) << err.str();
    const GameState atPile = app::CaptureState();
    EXPECT_TRUE(Site(atPile)->panelShown);
    ASSERT_TRUE(atPile.lookingAt);
    EXPECT_EQ(atPile.lookingAt->object, std::string(kSite) + "/Materials Pile");
    EXPECT_EQ(CountOf(atPile, "Wood"), CountOf(start, "Wood") + 1);
    EXPECT_EQ(CountOf(atPile, "Stone"), CountOf(start, "Stone") + 1);
    while (game.Step()) {
    }
    game.Finish();
    ASSERT_EQ(game.ExitCode(), 0) << err.str();
    const GameState end = game.FinalState();
    // Three presses took the three units of wood.
    EXPECT_EQ(Site(end)->counts, (std::vector<int>{3, 0, 0}));
    EXPECT_EQ(CountOf(end, "Wood"), CountOf(atPile, "Wood") - 3);
    EXPECT_EQ(CountOf(end, "Branch"), CountOf(atPile, "Branch"));
    EXPECT_FALSE(Site(end)->finished);
  }
  {
    app::Options o = Options(AtThePile(0.5, 4), false);
    std::ostringstream out, err;
    GameApp game(o, out, err);
    ASSERT_TRUE(game.Start()) << err.str();
    while (game.GameSceneFrames() < 12) ASSERT_TRUE(game.Step()) << err.str();
    const GameState loaded = app::CaptureState();
    ASSERT_NE(Site(loaded), nullptr);
    EXPECT_EQ(Site(loaded)->counts, (std::vector<int>{3, 0, 0})) << "the record kept the wood";
    engine::SceneObject* site = game.Engine().FindObject(kSite);
    ASSERT_NE(site, nullptr);
    engine::SceneObject* fence = site->FindChild("Builders Fence");
    engine::SceneObject* roof = site->FindChild("Roof");
    ASSERT_NE(fence, nullptr);
    ASSERT_NE(roof, nullptr);
    EXPECT_TRUE(fence->ActiveSelf());
    EXPECT_TRUE(site->FindChild("Posts")->ActiveSelf());
    EXPECT_FALSE(roof->ActiveSelf());
    while (game.Step()) {
    }
    EXPECT_FALSE(fence->ActiveSelf()) << "the fence goes with the last item";
    EXPECT_TRUE(roof->ActiveSelf());
    game.Finish();
    ASSERT_EQ(game.ExitCode(), 0) << err.str();
    const GameState end = game.FinalState();
    EXPECT_EQ(Site(end)->counts, (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(Site(end)->finished);
    EXPECT_EQ(CountOf(end, "Branch"), CountOf(loaded, "Branch") - 2);
    EXPECT_EQ(CountOf(end, "Stone"), CountOf(loaded, "Stone") - 1);
    const nlohmann::json file = nlohmann::json::parse(std::ifstream(o.stateOut));
    ASSERT_EQ(file["sites"].size(), 1u);
    EXPECT_EQ(file["sites"][0]["finished"], true);
    EXPECT_EQ(file["sites"][0]["handed_in"], 6);
  }
}

}  // namespace
