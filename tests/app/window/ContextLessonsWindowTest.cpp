// The forest scene's context lesson in a real window under Xvfb: a player who has passed the
// tutorial (and seen no context lesson) opens the daily chest; its lesson card stands in the
// middle of the screen over the inventory (its dark panel, the yellow header) and the state file
// names it. Without xvfb-run the test is skipped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/SaveStore.h"
#include "tests/support/DataSettings.h"
#include "tests/support/LessonCardShot.h"
#include "tests/support/Picture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowShot.h"

namespace {

// The tutorial's record as the tutorial's end leaves it (the members left out keep their
// defaults: no context lesson seen).
struct TutorialRecord {
  bool IsBaseTutorialPassed = true;
  int CurrentTutorialNumber = 1;
  template <class V>
  static void Fields(V& v) {
    v("IsBaseTutorialPassed", &TutorialRecord::IsBaseTutorialPassed);
    v("CurrentTutorialNumber", &TutorialRecord::CurrentTutorialNumber);
  }
};

TEST(ContextLessonsWindowTest, TheDailyChestsLessonCardIsDrawnOverTheInventory) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  const std::filesystem::path save = folder / "save";
  {
    engine::SaveStoreOptions options;
    options.folder = save;
    options.password = testsupport::GameSavePassword();
    engine::SaveStore store(options);
    ASSERT_TRUE(store.Save("TutorialData", TutorialRecord{}));
  }
  // Before the chest's lock (Spot 1, where it stands until its first new day), facing it; the
  // action key; the picture once the card is up and has popped in.
  const std::filesystem::path script = folder / "chest.jsonl";
  std::ofstream(script) << "{\"t\": 1.5, \"type\": \"place\", \"position\": [32.46, 2.4, 11.37], \"yaw\": 70.78, "
                           "\"pitch\": 44.6}\n"
                           "{\"t\": 2.2, \"type\": \"key_down\", \"key\": \"E\"}\n"
                           "{\"t\": 2.3, \"type\": \"key_up\", \"key\": \"E\"}\n"
                           "{\"t\": 2.3, \"type\": \"wait\", \"state\": \"/tutorial/lesson/header\", "
                           "\"equals\": \"ContextTutorial_RandomChest_Header\"}\n";
  const std::filesystem::path png = folder / "chest.png";
  const std::filesystem::path end = folder / "chest.json";
  const std::filesystem::path log = folder / "chest.txt";
  const std::string command = testsupport::UnderXvfb(
      "'" + std::string(FROSTBOUND_GAME) + "' --data '" + FROSTBOUND_DATA_DIR + "' --save-dir '" + save.string() +
          "' --internet-probe " + testsupport::kUnansweredProbeUrl + " --seed 5 --script '" + script.string() +
          "' --screenshot-at 3.5 '" + png.string() + "' --state-out '" + end.string() + "'",
      log.string());
  testsupport::Picture shot;
  nlohmann::json state;
  ASSERT_TRUE(testsupport::ShootGameRun(command, log, png, end, shot, state));
  if (const char* keep = std::getenv("FROSTBOUND_KEEP_SHOTS")) {
    std::filesystem::copy_file(png, std::filesystem::path(keep) / png.filename(),
                               std::filesystem::copy_options::overwrite_existing);
  }
  EXPECT_EQ(state["scene"], "SCENE_05");
  EXPECT_EQ(state["screen"], "lesson") << state.dump();
  EXPECT_EQ(state["tutorial"]["lesson"]["header"], "ContextTutorial_RandomChest_Header");

  const testsupport::LessonCardPixels card = testsupport::ReadLessonCard(shot);
  EXPECT_GT(card.panel, testsupport::LessonCardPixels::kPanelArea / 2);
  EXPECT_GT(card.header, 200);
}

}  // namespace
