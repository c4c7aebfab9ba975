// The tutorial in a real window under Xvfb: a new game in the tutorial scene,
// the opening cutscene skipped with Escape twice. During the cutscene the
// view comes from its camera over the shore and no lesson card is up; once
// it has handed over, the first lesson card stands in the middle of the
// screen (its dark panel, the yellow header) and the state file names the
// first step. Once the card is closed and the player has looked around, the
// walking step's finger points at the joystick. Without xvfb-run the test is
// skipped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/DataSettings.h"
#include "tests/support/LessonCardShot.h"
#include "tests/support/Picture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowShot.h"

namespace {

// The cutscene skipped with Escape twice, then `more` of the script; the
// window's picture at `at` seconds and the state file.
testing::AssertionResult Shoot(const testsupport::TempFolder& folder, const std::string& name, double at,
                               testsupport::Picture& shot, nlohmann::json& state, const std::string& more = "") {
  const std::filesystem::path script = folder / (name + ".jsonl");
  std::ofstream(script) << "{\"t\": 1.5, \"type\": \"key_down\", \"key\": \"Escape\"}\n"
                           "{\"t\": 1.6, \"type\": \"key_up\", \"key\": \"Escape\"}\n"
                           "{\"t\": 2.8, \"type\": \"key_down\", \"key\": \"Escape\"}\n"
                           "{\"t\": 2.9, \"type\": \"key_up\", \"key\": \"Escape\"}\n"
                        << more;
  const std::filesystem::path png = folder / (name + ".png");
  const std::filesystem::path end = folder / (name + ".json");
  const std::filesystem::path log = folder / (name + ".txt");
  const std::string command = testsupport::UnderXvfb(
      "'" + std::string(FROSTBOUND_GAME) + "' --data '" + FROSTBOUND_DATA_DIR + "' --save-dir '" +
          (folder / name).string() + "' --internet-probe " + testsupport::kUnansweredProbeUrl +
          " --new-game --scene Tutorial --seed 5 --script '" + script.string() + "' --screenshot-at " +
          std::to_string(at) + " '" + png.string() + "' --state-out '" + end.string() + "'",
      log.string());
  return testsupport::ShootGameRun(command, log, png, end, shot, state);
}

TEST(TutorialWindowTest, TheCutsceneHandsOverToTheFirstLessonCard) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  testsupport::Picture cutscene, lesson;
  nlohmann::json during, after;
  ASSERT_TRUE(Shoot(folder, "cutscene", 1.0, cutscene, during));
  ASSERT_TRUE(Shoot(folder, "lesson", 6.0, lesson, after));
  EXPECT_TRUE(during["tutorial"]["state"].is_null()) << during.dump();
  EXPECT_EQ(after["tutorial"]["state"], "Info_GreetingsAndTemperature") << after.dump();

  const testsupport::LessonCardPixels card = testsupport::ReadLessonCard(lesson);
  EXPECT_GT(card.panel, testsupport::LessonCardPixels::kPanelArea / 2);
  EXPECT_LT(testsupport::ReadLessonCard(cutscene).panel, testsupport::LessonCardPixels::kPanelArea / 10);
  EXPECT_GT(card.header, 200);
}

// The card held closed with Enter and a look around: the walking step's
// finger, a white hand outlined dark, taps the joystick at the lower left.
TEST(TutorialWindowTest, TheWalkingStepsFingerPointsAtTheJoystick) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  testsupport::Picture shot;
  nlohmann::json state;
  ASSERT_TRUE(Shoot(folder, "finger", 7.6, shot, state,
                    "{\"t\": 3.5, \"type\": \"key_down\", \"key\": \"Enter\"}\n"
                    "{\"t\": 4.5, \"type\": \"key_up\", \"key\": \"Enter\"}\n"
                    "{\"t\": 6.0, \"type\": \"mouse_move\", \"x\": 700, \"y\": 360}\n"
                    "{\"t\": 6.1, \"type\": \"mouse_move\", \"x\": 900, \"y\": 360}\n"
                    "{\"t\": 9.0, \"type\": \"mouse_move\", \"x\": 900, \"y\": 360}\n"));
  ASSERT_EQ(state["tutorial"]["state"], "ControlMovement") << state.dump();
  // The joystick's centre (-660, -240 units from the screen's centre) is at pixel (200, 520);
  // the hand reaches down and right from its fingertip there, dipping as it taps.
  auto outline = [](int r, int g, int b) { return r < 50 && g < 56 && b < 66; };
  EXPECT_GT(shot.Count(170, 505, 250, 620, outline), 120);
  EXPECT_LT(shot.Count(330, 505, 410, 620, outline), 20) << "the ground beside it";
}

}  // namespace
