// The game in a real window under Xvfb at noon and at midnight: the same
// saved game, its clock moved, drawn a moment after it continues. The light,
// the fog, the sky and the snow follow the hour, so the two pictures differ
// plainly. And the sleep in the window: facing the camp's shelter, the
// action button opens the sleep dialog, a mouse click on its Sleep button brings up the time-skip bar while
// the clock runs fast. Without xvfb-run the tests are skipped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/storage/SaveStore.h"
#include "tests/support/DataSettings.h"
#include "tests/support/Picture.h"
#include "tests/support/TempFolder.h"

namespace {

// The clock's saved record, as the game writes it.
struct TimeRecord {
  float Minutes = 0.0f;
  template <class V>
  static void Fields(V& v) {
    v("Minutes", &TimeRecord::Minutes);
  }
};

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int RunGame(const std::filesystem::path& save, const std::string& options, const std::filesystem::path& log,
            bool window) {
  const std::string game = "'" + std::string(FROSTBOUND_GAME) + "' --data '" + FROSTBOUND_DATA_DIR +
                           "' --save-dir '" + save.string() + "' " + options;
  if (!window) return std::system((game + " --headless > '" + log.string() + "' 2>&1").c_str());
  return std::system(testsupport::UnderXvfb(game, log.string()).c_str());
}

// Mean red, green and blue of a box of the picture (rows from the top).
struct Mean {
  double r = 0, g = 0, b = 0;
  double Light() const { return (r + g + b) / 3.0; }
};
Mean MeanOf(const testsupport::Picture& p, int x0, int y0, int x1, int y1) {
  Mean m;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const uint8_t* c = p.At(x, y);
      m.r += c[0], m.g += c[1], m.b += c[2];
    }
  }
  const double n = static_cast<double>(x1 - x0) * (y1 - y0);
  return {m.r / n, m.g / n, m.b / n};
}

TEST(DayNightWindowTest, NoonAndMidnightLookPlainlyDifferent) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  // A new game played headless to noon (a game minute a frame) and saved.
  const std::filesystem::path noonSave = folder / "noon";
  ASSERT_EQ(RunGame(noonSave, "--new-game --seed 3 --dt 1 --minutes 240 --save-on-exit", folder / "play.txt",
                    false),
            0)
      << ReadText(folder / "play.txt");
  // The same game with its clock at midnight (day 1, 00:00).
  const std::filesystem::path midnightSave = folder / "midnight";
  std::filesystem::copy(noonSave, midnightSave, std::filesystem::copy_options::recursive);
  {
    engine::SaveStoreOptions options;
    options.folder = midnightSave;
    options.password = testsupport::GameSavePassword();
    engine::SaveStore store(options);
    ASSERT_EQ(store.Load<TimeRecord>("Time").Minutes, 12 * 60);
    ASSERT_TRUE(store.Save("Time", TimeRecord{24 * 60}));
  }

  testsupport::Picture noon, midnight;
  for (auto [save, picture, name] : {std::tuple{noonSave, &noon, "noon"}, {midnightSave, &midnight, "midnight"}}) {
    const std::filesystem::path shot = folder / (std::string(name) + ".png");
    const std::filesystem::path log = folder / (std::string(name) + ".txt");
    ASSERT_EQ(RunGame(save, "--seed 3 --screenshot-at 5 '" + shot.string() + "'", log, true), 0)
        << ReadText(log);
    std::string error;
    ASSERT_TRUE(picture->Load(shot.string(), error)) << error;
    ASSERT_EQ(picture->width, 1280);
    ASSERT_EQ(picture->height, 720);
    if (const char* keep = std::getenv("FROSTBOUND_KEEP_SHOTS")) {
      std::filesystem::copy_file(shot, std::filesystem::path(keep) / shot.filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
  EXPECT_NE(ReadText(folder / "noon.txt").find("Day 0 12:00"), std::string::npos) << ReadText(folder / "noon.txt");
  EXPECT_NE(ReadText(folder / "midnight.txt").find("Day 1 00:00"), std::string::npos)
      << ReadText(folder / "midnight.txt");

  // The snow ahead (the lower part, right of the on-screen joystick): bright
  // white at noon, a dark blue by night.
  const Mean noonGround = MeanOf(noon, 400, 560, 1280, 720);
  const Mean nightGround = MeanOf(midnight, 400, 560, 1280, 720);
  EXPECT_GT(noonGround.Light(), 200.0);
  EXPECT_LT(nightGround.Light(), 110.0);
  EXPECT_GT(nightGround.b, nightGround.r + 10.0) << "moonlit snow is bluish";
  // The sky at the top: a day's blue, a night's near-black.
  const Mean noonSky = MeanOf(noon, 0, 0, 1280, 60);
  const Mean nightSky = MeanOf(midnight, 0, 0, 1280, 60);
  EXPECT_GT(noonSky.b, noonSky.r + 20.0) << "a blue sky";
  EXPECT_GT(noonSky.Light(), 90.0);
  EXPECT_LT(nightSky.Light(), 45.0);
  EXPECT_GT(noonSky.Light(), nightSky.Light() + 60.0);
}

TEST(DayNightWindowTest, TheShelterOpensTheSleepDialogAndAClickOnSleepShowsTheSkipBar) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  // A new game played headless to noon: the player is tired enough to sleep.
  const std::filesystem::path save = folder / "save";
  ASSERT_EQ(RunGame(save, "--new-game --seed 3 --dt 1 --minutes 240 --save-on-exit", folder / "play.txt", false), 0)
      << ReadText(folder / "play.txt");
  // In the window: before the shelter, facing its bed, the action button
  // (the dialog opens, the cursor is free), then, once the dialog shows, a
  // click on its Sleep button (window pixels, y up); the picture is taken
  // once the player is asleep. The waits let a slow machine take its time.
  const std::filesystem::path script = folder / "bed.jsonl";
  std::ofstream(script) << "{\"t\": 0.5, \"type\": \"place\", \"position\": [-7.4, 0.9, -4], \"yaw\": 270, "
                           "\"pitch\": 45}\n"
                           "{\"t\": 1.5, \"type\": \"key_down\", \"key\": \"E\"}\n"
                           "{\"t\": 1.7, \"type\": \"key_up\", \"key\": \"E\"}\n"
                           "{\"t\": 1.7, \"type\": \"wait\", \"widget\": \"UI/Sleep UI/Panel/Sleep Button\"}\n"
                           "{\"t\": 3.0, \"type\": \"mouse_move\", \"x\": 486, \"y\": 333}\n"
                           "{\"t\": 3.1, \"type\": \"mouse_down\", \"x\": 486, \"y\": 333}\n"
                           "{\"t\": 3.3, \"type\": \"mouse_up\", \"x\": 486, \"y\": 333}\n"
                           "{\"t\": 3.3, \"type\": \"wait\", \"state\": \"/asleep\", \"equals\": true}\n";
  const std::filesystem::path shot = folder / "bar.png";
  const std::filesystem::path state = folder / "state.json";
  const std::filesystem::path log = folder / "window.txt";
  ASSERT_EQ(RunGame(save,
                    "--seed 3 --script '" + script.string() + "' --state-out '" + state.string() +
                        "' --screenshot-at 4.5 '" + shot.string() + "'",
                    log, true),
            0)
      << ReadText(log);
  testsupport::Picture p;
  std::string error;
  ASSERT_TRUE(p.Load(shot.string(), error)) << error;
  // The bar (rows from the top 368 to 392) fills with yellow from its left
  // end: part of it is filled, its right end not yet.
  auto yellow = [](int r, int g, int b) { return r > 200 && g > 160 && b < 130; };
  EXPECT_GT(p.Count(345, 372, 400, 388, yellow), 55 * 16 * 8 / 10);
  EXPECT_EQ(p.Count(900, 372, 935, 388, yellow), 0);
  // The dialog is gone: no Sleep button left of the bar's Wake up button.
  auto sleepBlue = [](int r, int g, int b) {
    return std::abs(r - 60) < 12 && std::abs(g - 110) < 12 && std::abs(b - 141) < 12;
  };
  EXPECT_LT(p.Count(360, 400, 500, 425, sleepBlue), 50);
  // The clock skipped: past noon when the picture was taken, the player asleep.
  const nlohmann::json end = nlohmann::json::parse(ReadText(state));
  EXPECT_EQ(end["hour"], 12);
  EXPECT_GT(end["minute"].get<int>(), 5) << end.dump();
  EXPECT_EQ(end["asleep"], true) << end.dump();
}

}  // namespace
