// Chopping a pine in a real window under Xvfb: the player placed before the
// first pine of the ring with the axe taken. A moment into the chopping the
// pine's name and red health bar show at the top of the screen and the trunk
// fills the middle of the view; once it has fallen (away from the player)
// the bar is gone and the sky and the forest show where the trunk stood.
// Without xvfb-run the test is skipped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/DataSettings.h"
#include "tests/support/Picture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowShot.h"

namespace {

// One run that chops "Pine 001" from 1.6 m south of it, screenshot at `at`
// seconds on the script's clock, which stands still at `waitAt` until
// `wait` (a script wait's members) holds; false (with the log) when the run
// failed.
testing::AssertionResult Chop(const testsupport::TempFolder& folder, const std::string& name, double waitAt,
                              const std::string& wait, double at, testsupport::Picture& shot,
                              nlohmann::json& state) {
  const std::filesystem::path script = folder / (name + ".jsonl");
  std::ofstream(script) << "{\"t\": 0.2, \"type\": \"place\", \"position\": [-41.02, 1.96, 52.3], "
                           "\"yaw\": 0, \"pitch\": 15}\n"
                           "{\"t\": 2.5, \"type\": \"key_down\", \"key\": \"Alpha1\"}\n"
                           "{\"t\": " << waitAt << ", \"type\": \"wait\", " << wait << ", \"timeout\": 120}\n";
  const std::filesystem::path png = folder / (name + ".png");
  const std::filesystem::path end = folder / (name + ".json");
  const std::filesystem::path log = folder / (name + ".txt");
  const std::string command = testsupport::UnderXvfb(
      "'" + std::string(FROSTBOUND_GAME) + "' --data '" + FROSTBOUND_DATA_DIR + "' --save-dir '" +
          (folder / name).string() + "' --internet-probe " + testsupport::kUnansweredProbeUrl +
          " --new-game --seed 5 --script '" + script.string() + "' --screenshot-at " + std::to_string(at) +
          " '" + png.string() + "' --state-out '" + end.string() + "'",
      log.string());
  return testsupport::ShootGameRun(command, log, png, end, shot, state);
}

TEST(BreakingWindowTest, TheBarShowsWhileChoppingAndThePineFallsOutOfTheView) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  testsupport::Picture chopping, felled;
  nlohmann::json during, after;
  // The bar shows with the first hit; the pine falls with a later one and lies a few seconds
  // after (a slow machine takes longer to get there, and the script waits for it).
  ASSERT_TRUE(Chop(folder, "chopping", 4.0, "\"widget\": \"UI/Game UI/Break Bar/Back/Fill\"", 4.2, chopping,
                   during));
  ASSERT_TRUE(Chop(folder, "felled", 10.0, "\"state\": \"/world/breakables/broken\", \"at_least\": 1", 16.0,
                   felled, after));
  EXPECT_EQ(during["world"]["breakables"]["broken"], 0) << during.dump();
  EXPECT_GE(after["world"]["breakables"]["broken"], 1) << after.dump();

  // The bar's red fill under the name, at the top centre under the compass (300 x 44 units, 54
  // from the top; the HUD is laid out for 1920 x 1080, so here a unit is 2/3 of a pixel:
  // x 540..740, rows from the top 36..65, the fill in its lower part).
  auto red = [](int r, int g, int b) { return r > 170 && g > 50 && g < 130 && b < 100 && r - g > 80; };
  EXPECT_GT(chopping.Count(530, 50, 750, 68, red), 300);
  EXPECT_LT(felled.Count(530, 50, 750, 68, red), 50);
  // The trunk's dark bark in the upper middle of the view while it stands.
  auto bark = [](int r, int g, int b) { return r < 120 && g < 90 && b < 70 && r > b + 10; };
  const int standing = chopping.Count(560, 100, 720, 250, bark);
  EXPECT_GT(standing, 160 * 150 / 3);
  EXPECT_LT(felled.Count(560, 100, 720, 250, bark), standing / 4);
}

}  // namespace
