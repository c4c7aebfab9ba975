// The rate prompt and the About window in a real window under Xvfb. In the forest, the player
// takes the cabin's rifle and, a second later, the rate prompt stands in the middle of the
// dimmed screen with its five lit stars, Later and Submit; in the main menu, the About button
// brings up the About window with its Rate us and Feedback buttons. The state file names each
// as the screen in front. Without xvfb-run the test is skipped.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/DataSettings.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/Picture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowShot.h"

namespace {

// One run of `script` (starting in `scene`, or a new game in the forest), screenshot at `at`
// seconds on the script's clock.
testing::AssertionResult Shoot(const testsupport::TempFolder& folder, const std::string& name,
                               const std::string& start, const std::string& script, double at,
                               testsupport::Picture& shot, nlohmann::json& state) {
  const std::filesystem::path file = folder / (name + ".jsonl");
  std::ofstream(file) << script;
  const std::filesystem::path png = folder / (name + ".png");
  const std::filesystem::path end = folder / (name + ".json");
  const std::filesystem::path log = folder / (name + ".txt");
  const std::string command = testsupport::UnderXvfb(
      "'" + std::string(FROSTBOUND_GAME) + "' --data '" + FROSTBOUND_DATA_DIR + "' --save-dir '" +
          (folder / name).string() + "' --internet-probe " + testsupport::kUnansweredProbeUrl + " " + start +
          " --seed 5 --script '" + file.string() + "' --screenshot-at " + std::to_string(at) + " '" +
          png.string() + "' --state-out '" + end.string() + "'",
      log.string());
  return testsupport::ShootGameRun(command, log, png, end, shot, state);
}

std::string WaitForScreen(double t, const std::string& screen) {
  return testsupport::ScriptLine(t, R"("type": "wait", "state": "/screen", "equals": ")" + screen +
                                        R"(", "timeout": 120)");
}

// A unit of the 1920 x 1080 layout is 2/3 of a pixel at 1280 x 720.
auto panel = [](int r, int g, int b) { return r < 45 && g < 55 && b < 70 && b > r + 8; };
auto green = [](int r, int g, int b) { return g > 110 && g > r + 50 && g > b + 50; };
auto yellow = [](int r, int g, int b) { return r > 200 && g > 150 && b < 110; };

class ServicesWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  }
  testsupport::TempFolder folder;
  testsupport::Picture shot;
  nlohmann::json state;
};

TEST_F(ServicesWindowTest, TakingTheRifleBringsUpTheRatePrompt) {
  // Facing the rifle on the cabin's floor (it is taken by looking at it, or with E).
  ASSERT_TRUE(Shoot(folder, "rate", "--new-game",
                    testsupport::ScriptLook(0.5, {6.0f, 1.0f, 1.2f}, {6.0f, 0.15f, 2.7f}) +
                        testsupport::ScriptKey(1.0, "E") + WaitForScreen(1.5, "rate"),
                    2.2, shot, state));
  EXPECT_EQ(state["screen"], "rate") << state.dump();
  EXPECT_EQ(state["rate"]["shown"], true);
  EXPECT_EQ(state["rate"]["stars"], 5);
  // The panel (1100 x 680 units centred: x 273..1007, y 133..587) is dark blue-grey left of
  // the stars; the five lit stars are yellow in a row across its middle (y 290..375), and
  // Submit is green at the lower right (x 713..953, y 470..540).
  EXPECT_GT(shot.Count(285, 300, 330, 420, panel), (330 - 285) * (420 - 300) / 2);
  for (const int x : {440, 540, 640, 740, 840}) {
    EXPECT_GT(shot.Count(x - 30, 300, x + 30, 366, yellow), 300) << "the star at x " << x;
  }
  EXPECT_GT(shot.Count(730, 480, 940, 530, green), (940 - 730) * (530 - 480) / 2);
}

TEST_F(ServicesWindowTest, TheMenusAboutButtonBringsUpTheAboutWindow) {
  ASSERT_TRUE(Shoot(folder, "about", "--scene 'Main Menu'",
                    WaitForScreen(0.1, "menu") +
                        testsupport::ScriptTouch(1.2, "tap", "Main Menu UI/Buttons/About Button") +
                        WaitForScreen(1.3, "about"),
                    2.0, shot, state));
  EXPECT_EQ(state["screen"], "about") << state.dump();
  EXPECT_EQ(state["about"]["open"], true);
  EXPECT_EQ(state["about"]["version"], "v. 1.0.0");
  // The panel (1200 x 760 units centred: x 240..1040, y 107..613) is dark blue-grey by its
  // left edge; Rate us is green left of the middle (x 367..620, y 490..563).
  EXPECT_GT(shot.Count(245, 150, 275, 450, panel), (275 - 245) * (450 - 150) / 2);
  EXPECT_GT(shot.Count(380, 500, 600, 555, green), (600 - 380) * (555 - 500) / 2);
}

}  // namespace
