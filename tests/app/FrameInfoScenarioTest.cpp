// The HUD's frame-rate counter and version through the executable's loop and its input
// script: both show from the start, the counter reading the run's frames per second; a tap on
// the counter's box hides it, F2 hides the version, and a tap on the version's box shows it
// again.
#include <gtest/gtest.h>

#include <string>

#include "app/StateReport.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace {

using testsupport::ScriptKey;
using testsupport::ScriptTouch;

constexpr const char* kFps = "UI/Game UI/Frame Info/FPS Button";
constexpr const char* kVersion = "UI/Game UI/Frame Info/Version Button";

app::HudReading RunHud(const testsupport::TempFolder& folder, const std::string& name, const std::string& script) {
  app::Options o = testsupport::ScriptedNewGame(folder.Path(), name, script, 3, 1.0 / 30.0);
  o.frames = 4 * 30;
  const app::GameState s = testsupport::RunGameToEnd(o);
  EXPECT_TRUE(s.hud.has_value());
  return s.hud.value_or(app::HudReading{});
}

TEST(FrameInfoScenarioTest, TheCounterAndTheVersionShowUntilTheirBoxesOrKeysHideThem) {
  testsupport::TempFolder folder;
  const app::HudReading untouched = RunHud(folder, "untouched", "");
  EXPECT_EQ(untouched.fps, 30);
  EXPECT_EQ(untouched.version, "v. 1.0.0");

  const app::HudReading toggled =
      RunHud(folder, "toggled",
             ScriptTouch(1.0, "tap", kFps) + ScriptKey(1.5, "F2") + ScriptTouch(2.5, "tap", kVersion));
  EXPECT_FALSE(toggled.fps.has_value()) << "the counter's box was tapped once";
  EXPECT_EQ(toggled.version, "v. 1.0.0") << "hidden by F2, shown again by its box";
}

}  // namespace
