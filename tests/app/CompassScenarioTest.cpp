// The compass in play, through the game executable's loop and its input
// script: a new game's player stands at the spawn point facing north, then
// east; the HUD's strip turns with him and the markers of the camp's
// workbench, the cabin and the yard's construction site move along it by
// their bearing, those behind
// him pinned at the strip's edges. A tap on the strip brings up the tooltip
// that explains the compass.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "core/ui/DescriptionPanelUI.h"
#include "engine/runtime/Engine.h"
#include "player/compass/Compass.h"
#include "tests/support/DataSettings.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace {

using app::CompassReading;
using app::GameApp;
using app::GameState;

constexpr double kDt = 1.0 / 30.0;

using testsupport::ScriptLine;

const CompassReading::MarkerReading* Find(const GameState& s, const std::string& target) {
  for (const auto& m : s.compass->markers) {
    if (m.target == target) return &m;
  }
  return nullptr;
}

TEST(CompassScenarioTest, TheStripAndItsMarkersTurnWithThePlayerAndATapExplainsIt) {
  testsupport::TempFolder folder;
  const std::string script = ScriptLine(1.0, R"("type": "place", "position": [0, 0.9, 0], "yaw": 0)") +
                             ScriptLine(2.0, R"("type": "place", "position": [0, 0.9, 0], "yaw": 90)") +
                             ScriptLine(3.0, R"("type": "tap", "widget": "UI/Information UI/Navigation Panel/Compass")") +
                             ScriptLine(3.5, R"("type": "key_up", "key": "E")");
  const app::Options o = testsupport::ScriptedNewGame(folder.Path(), "compass", script, 5, kDt);
  std::ostringstream out, err;
  GameApp game(o, out, err);
  ASSERT_TRUE(game.Start()) << err.str();
  const auto runTo = [&](double seconds) { return testsupport::RunTo(game, seconds, kDt); };
  ASSERT_TRUE(runTo(1.5)) << err.str();
  const Compass* compass = engine::FindFirst<Compass>();
  ASSERT_NE(compass, nullptr);
  const float unit = compass->CompassUnit();
  const float edge = compass->HideMarkerPosition();

  const GameState north = app::CaptureState();
  ASSERT_TRUE(north.compass);
  EXPECT_NEAR(north.compass->heading, 0.0f, 0.01f);
  const auto* bench = Find(north, "Workbench/Compass Point");
  const auto* cabin = Find(north, "Cabin/Compass Point");
  ASSERT_NE(bench, nullptr) << "the camp's workbench marks itself";
  ASSERT_NE(cabin, nullptr) << "so does the cabin";
  EXPECT_EQ(bench->kind, "Workbench");
  EXPECT_EQ(cabin->kind, "Area");
  // The workbench at (-6, 3) lies 63.4 degrees to the left of north; the
  // cabin due east is past the strip's right end.
  EXPECT_NEAR(bench->x, -std::atan2(6.0f, 3.0f) * engine::math::kRad2Deg * unit, 0.5f);
  EXPECT_FLOAT_EQ(cabin->x, edge);
  const auto* site = Find(north, "Woodshed Site/Compass Point");
  ASSERT_NE(site, nullptr);
  EXPECT_FLOAT_EQ(site->x, edge) << "the yard lies behind him, a little to the right";

  ASSERT_TRUE(runTo(2.6)) << err.str();
  const GameState east = app::CaptureState();
  EXPECT_NEAR(east.compass->heading, 90.0f, 0.01f);
  EXPECT_NEAR(Find(east, "Cabin/Compass Point")->x, 0.0f, 0.5f) << "the cabin is straight ahead";
  EXPECT_FLOAT_EQ(Find(east, "Workbench/Compass Point")->x, -edge) << "behind him, to the left";

  ASSERT_TRUE(runTo(3.3)) << err.str();
  const DescriptionPanelUI* tooltip = engine::FindFirst<DescriptionPanelUI>(true);
  ASSERT_NE(tooltip, nullptr);
  EXPECT_TRUE(tooltip->IsShown()) << "the strip's tap";

  while (game.Step()) {
  }
  game.Finish();
  ASSERT_EQ(game.ExitCode(), 0) << err.str();
  const nlohmann::json file = nlohmann::json::parse(std::ifstream(o.stateOut));
  ASSERT_TRUE(file["compass"].is_object());
  EXPECT_NEAR(file["compass"]["heading"].get<double>(), 90.0, 0.01);
  EXPECT_GE(file["compass"]["markers"].size(), 3u) << "the workbench, the cabin, the woodshed's site and the quest's";
}

}  // namespace
