// Runs the game executable in a real window under Xvfb (a virtual X display)
// with Mesa's software OpenGL: it boots into the game scene, takes a
// screenshot a moment later and quits. Without xvfb-run the tests are
// skipped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/Picture.h"
#include "tests/support/TempFolder.h"

namespace {

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the game under Xvfb with `options` after the data and save folders;
// its exit status (0 when it ended normally).
int RunGame(const testsupport::TempFolder& folder, const std::string& options) {
  const std::string command = testsupport::UnderXvfb(
      "'" + std::string(FROSTBOUND_GAME) + "' --data '" + FROSTBOUND_DATA_DIR + "' --save-dir '" +
          (folder / "save").string() + "' " + options,
      (folder / "log.txt").string());
  return std::system(command.c_str());
}

TEST(GameAppWindowTest, TheGameSceneAndItsHudShowInTheWindow) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  const std::filesystem::path shot = folder / "shot.png";
  const std::filesystem::path state = folder / "state.json";
  ASSERT_EQ(RunGame(folder, "--new-game --seed 5 --screenshot-at 1 '" + shot.string() +
                                "' --state-out '" + state.string() + "'"),
            0)
      << ReadText(folder / "log.txt");

  // The game ran into its game scene and quit the normal way after the picture.
  const nlohmann::json end = nlohmann::json::parse(ReadText(state));
  EXPECT_EQ(end["scene"], "SCENE_05");
  EXPECT_EQ(end["alive"], true);
  EXPECT_NE(ReadText(folder / "log.txt").find("Day 0 08:00"), std::string::npos)
      << ReadText(folder / "log.txt");

  testsupport::Picture p;
  std::string error;
  ASSERT_TRUE(p.Load(shot.string(), error)) << error;
  ASSERT_EQ(p.width, 1280);
  ASSERT_EQ(p.height, 720);
  const int w = p.width;
  const int h = p.height;

  // Not a blank frame: the ground below the horizon is bright snow (right of
  // the hotbar), the top of the picture is not (sky and trees), and the
  // picture has several colours.
  auto bright = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
  const int ground = p.Count(900, h - 60, w, h, bright);
  EXPECT_GT(ground, (w - 900) * 60 * 9 / 10);
  const int top = p.Count(0, 0, w, 60, bright);
  EXPECT_LT(top, w * 60 / 5);
  std::map<int, int> colours;  // 32 levels a channel
  for (int i = 0; i < w * h; ++i) {
    const uint8_t* c = &p.rgba[static_cast<size_t>(i) * 4];
    ++colours[(c[0] >> 3) << 10 | (c[1] >> 3) << 5 | (c[2] >> 3)];
  }
  int distinct = 0;
  for (const auto& [colour, n] : colours) distinct += n >= 200 ? 1 : 0;
  EXPECT_GE(distinct, 4);

  // The HUD: the on-screen joystick at the lower left, a dark translucent
  // square that darkens what lies behind it, with its light handle in the
  // middle (laid out for 1920 x 1080 and scaled: the square spans x 93..307
  // and y 414..627, the handle x 147..253 and y 467..574).
  int darker = 0;
  for (int y = 480; y < 620; ++y) {
    auto sum = [&](int x) { const uint8_t* c = p.At(x, y); return c[0] + c[1] + c[2]; };
    if (sum(120) + 60 < sum(70)) ++darker;
  }
  EXPECT_GT(darker, 140 * 9 / 10);
  const int handle = p.Count(160, 480, 240, 560, [](int r, int g, int b) {
    return r > 170 && r < 250 && g > 170 && g < 250 && b > 170 && b < 250;
  });
  EXPECT_GT(handle, 80 * 80 * 9 / 10);

  // The hotbar at the bottom centre: five dark translucent cells 80 px wide,
  // 88 px apart from x 424, rows 624..704, over the snow; the snow shows
  // between them. (What the cells hold is filled in 0.2 s of game time after
  // the start, which a slow first frame can outlast: the headless hotbar
  // tests check it.)
  for (int cell = 0; cell < 5; ++cell) {
    const int x = 424 + 88 * cell;
    EXPECT_LT(p.Count(x + 4, 660, x + 76, 700, bright), 72 * 40 / 5) << "cell " << cell + 1;
    EXPECT_GT(p.Count(x + 81, 640, x + 87, 690, bright), 6 * 50 * 8 / 10) << "gap after cell " << cell + 1;
  }
}

TEST(GameAppWindowTest, AScriptPlaysInRealTimeAndTheFrameLimitEndsTheRun) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  const std::filesystem::path script = folder / "walk.jsonl";
  std::ofstream(script) << "{\"t\": 0, \"type\": \"key_down\", \"key\": \"W\"}\n";
  const std::filesystem::path state = folder / "state.json";
  // The script ends at once; in the window the run goes on until the frame
  // limit (headless it would end with the script).
  ASSERT_EQ(RunGame(folder, "--new-game --seed 5 --frames 90 --script '" + script.string() +
                                "' --state-out '" + state.string() + "'"),
            0)
      << ReadText(folder / "log.txt");
  const nlohmann::json end = nlohmann::json::parse(ReadText(state));
  ASSERT_TRUE(end["position"].is_array()) << end.dump();
  // W held through the window's frames walked the player forward (+z).
  EXPECT_GT(end["position"][2].get<double>(), 1.0) << end.dump();
}

TEST(GameAppWindowTest, ARunThatEndsBeforeItsScreenshotFails) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  const std::filesystem::path shot = folder / "shot.png";
  const int status = RunGame(folder, "--new-game --frames 20 --screenshot-at 30 '" + shot.string() + "'");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_NE(ReadText(folder / "log.txt").find("the run ended before the screenshot was due"),
            std::string::npos)
      << ReadText(folder / "log.txt");
  EXPECT_FALSE(std::filesystem::exists(shot));
}

}  // namespace
