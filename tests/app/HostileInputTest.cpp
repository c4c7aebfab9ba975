// The game against damaged saves, data files and folders: every case starts (or stops with a
// located error and its exit status), keeps the damage aside, loses nothing else and tells it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/storage/SaveStore.h"
#include "tests/support/DataSettings.h"
#include "tests/support/TempFolder.h"

namespace {

using app::GameApp;
using app::GameState;

// Runs the whole game headless inside the test process on copied folders with something broken in
// them, then judges the run by its exit code, captured output, end state and the files it leaves
// behind. The suite's set-up plays and saves one game, then loads it again for a reference state.
// The tests copy that save or the shipped data, spoil the copy, and pass it through these options
// to RunGame. The damage has to be in place before RunGame, which builds and runs the game in one
// call. After set-up the shared save and reference are just read.
app::Options RunOptions(const std::filesystem::path& data, const std::filesystem::path& save) {
  app::Options o;
  o.headless = true;
  o.dataDir = data;
  o.saveDir = save;
  o.seed = 7;
  o.frames = 3;
  return o;
}

// Reads in binary so that comparisons are byte for byte. A file that is missing or cannot be
// opened gives an empty string, not an error, so a search in an absent log simply finds nothing.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// a game run starts. The parent folder must exist already, and a failed write is not reported.
void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Holds copies, because the game and the streams it wrote to are gone once RunGame returns.
struct GameRun {
  int code = 0;
  std::string out;
  std::string err;
  GameState state;
};

GameRun RunGame(const app::Options& options) {
  // Declared before the game and so destroyed after it: the game never outlives the streams it was
  // given. Text printed by the game's destructor would come after the copies below and is not part
  // of the result.
  std::ostringstream out;
  std::ostringstream err;
  GameApp game(options, out, err);
  GameRun run;
  run.code = game.Run();
  run.out = out.str();
  run.err = err.str();
  run.state = game.FinalState();
  return run;
}

// A saved game of the shipped data (a new game played for a few minutes and saved), made once.
class HostileInputTest : public testing::Test {
 protected:
  // Two runs on one folder: the first creates the save, the second loads it for three frames. The
  // reference state has thus gone through the same load and the same number of frames as the
  // damaged runs compared with it.
  static void SetUpTestSuite() {
    saved_ = new testsupport::TempFolder;
    app::Options o = RunOptions(FROSTBOUND_DATA_DIR, saved_->Path() / "save");
    // RunOptions limits a run to three frames. That limit is lifted here so that the five game
    // minutes decide the length.
    o.frames.reset();
    o.minutes = 5;
    o.dt = 0.5;
    o.newGame = true;
    o.saveOnExit = true;
    const GameRun made = RunGame(o);
    ASSERT_EQ(made.code, 0) << made.err;
    good_ = new GameRun(RunGame(RunOptions(FROSTBOUND_DATA_DIR, saved_->Path() / "save")));
    ASSERT_EQ(good_->code, 0) << good_->err;
    // With an empty reference inventory, a run that lost its items would still compare equal, and
    // the checks would prove nothing.
    ASSERT_FALSE(good_->state.inventory.empty());
  }
  // Also right when set-up stopped early: a pointer still null is deleted without effect.
  static void TearDownTestSuite() {
    delete good_;
    delete saved_;
  }

  // A copy of the saved game to damage.
  std::filesystem::path CopyOfSave() {
    // The folder is emptied first because the table test calls this once per case; a ".damaged"
    // file of the previous case would otherwise satisfy the next one.
    const std::filesystem::path save = tmp_.Path() / "save";
    std::filesystem::remove_all(save);
    std::filesystem::copy(saved_->Path() / "save", save, std::filesystem::copy_options::recursive);
    // Drops the log of the set-up runs, so that what a test finds in the log comes from its own
    // run. The FIFO test also needs the name free, since mkfifo fails on an existing file.
    std::filesystem::remove(save / "frostbound.log");
    return save;
  }
  // A full copy for each call: the shipped data is never written to, and damage from one case does
  // not reach the next.
  std::filesystem::path CopyOfData() {
    const std::filesystem::path data = tmp_.Path() / "data";
    std::filesystem::remove_all(data);
    std::filesystem::copy(FROSTBOUND_DATA_DIR, data, std::filesystem::copy_options::recursive);
    return data;
  }

  static inline testsupport::TempFolder* saved_ = nullptr;
  static inline GameRun* good_ = nullptr;
  // GoogleTest builds a new fixture object for each test, so the copies made in here are not
  // shared between tests, unlike the two statics above.
  testsupport::TempFolder tmp_;
};

// One record damaged, at the level of its file or of one member.
struct RecordCase {
  const char* name;
  // Serves three times: as the file name in the save folder, as the key given to the store, and as
  // the quoted name expected in the log.
  const char* key;
  // The record's JSON as written (encoded as the game writes it), or, when `rawFile`, the
  // file's whole bytes.
  std::string content;
  // Raw content bypasses the store, so the file itself cannot be decoded or is empty. Otherwise
  // the record decodes properly and the fault lies in its JSON alone.
  bool rawFile = false;
  // What must hold of the run's end state besides "nothing else lost".
  std::function<void(const GameState& good, const GameState& run)> check = {};
  // False marks input the game must accept as it is; the test then requires that no file was put
  // aside.
  bool damaged = true;  // kept aside as key + ".damaged"
};

// Each case overwrites one record in a fresh copy and runs the game on it. The checks pin down how
// little may be lost: with coins of -500, 40 and 2, the negative part counts as 0 and 42 remain.
TEST_F(HostileInputTest, DamagedRecordsAreKeptAsideAndNothingElseIsLost) {
  auto sameInventory = [](const GameState& good, const GameState& run) {
    EXPECT_EQ(run.inventory, good.inventory);
  };
  // Folds day, hour and minute into one count of minutes, so day 1 at 08:30 is 1440 + 480 + 30 =
  // 1950, and compares the clocks as a single number.
  auto sameClock = [](const GameState& good, const GameState& run) {
    EXPECT_EQ(run.day * 1440 + run.hour * 60 + run.minute, good.day * 1440 + good.hour * 60 + good.minute);
  };
  const std::string axe = "Axe";
  const RecordCase cases[] = {
      {"a file that is no record", "Time", "not a save file at all", true,
       [&](const GameState& good, const GameState& run) {
         sameInventory(good, run);
         EXPECT_EQ(run.day, 0);  // the clock starts from 0
       }},
      {"an empty file", "InventorySlots", "", true,
       [&](const GameState& good, const GameState& run) { sameClock(good, run); }},
      {"a null root", "TutorialData", "null", false, sameInventory},
      {"an empty object", "HotbarSlots", "{}", false, sameInventory},
      {"a time beyond the int range", "Time", R"({"Minutes":1e13})", false,
       [&](const GameState& good, const GameState& run) {
         sameInventory(good, run);
         // 1e13 is far above the largest int, 2147483647, and converting such a double to int is
         // undefined in C++. The clock has to start from day 0 instead of some arbitrary or
         // negative day.
         EXPECT_GE(run.day, 0);
         EXPECT_EQ(run.day, 0);
       }},
      {"negative coins", "PlayerProgressData",
       R"({"MoneyFromRV":-500,"MoneyFromContainers":40,"MoneyFromTasks":2})", false,
       [&](const GameState&, const GameState& run) { EXPECT_EQ(run.coins, 42); }},
      {"coins that overflow their sum", "PlayerProgressData",
       R"({"MoneyFromRV":2147483647,"MoneyFromContainers":2147483647,"MoneyFromTasks":2})", false,
       [&](const GameState&, const GameState& run) { EXPECT_GE(run.coins, 0); }},
      {"a look sensitivity beyond the int range", "Settings",
       R"({"Sound":true,"Vibrate":true,"Quality":1,"RateDone":false,"SensivityLevel":2147483647})",
       false, sameInventory},
      {"a held item outside the hotbar", "ActiveSlotNumber", "99", false, sameInventory},
      {"a position beyond a float", "PlayerLocaltionData",
       R"({"CurrentScene":"SCENE_05","CurrentPositionOnScene":{"Position":{"x":1e39,"y":2,"z":3},"Health":50},"IsSaveOnTransitionScene":false})",
       false,
       [&](const GameState&, const GameState& run) {
         // The position is optional. The ASSERT leaves this lambda before an empty one is
         // dereferenced, but the loop that called it goes on.
         ASSERT_TRUE(run.position);
         EXPECT_LT(std::fabs(run.position->x), 1.0f);  // at the spawn point
         EXPECT_GT(run.position->y, -5.0f);
       }},
      {"a position outside the level", "PlayerLocaltionData",
       R"({"CurrentScene":"SCENE_05","CurrentPositionOnScene":{"Position":{"x":4000,"y":-900,"z":3},"Health":50},"IsSaveOnTransitionScene":false})",
       false,
       [&](const GameState&, const GameState& run) {
         // Unlike 1e39, which exceeds the float maximum of about 3.4e38, these coordinates are
         // ordinary floats. They can be refused only by comparing them with the level itself.
         ASSERT_TRUE(run.position);
         EXPECT_LT(std::fabs(run.position->x), 1.0f);
         EXPECT_GT(run.position->y, -5.0f);
       }},
      // Not damage: a record without a health is full health (not 1 %).
      {"a location without a health", "PlayerLocaltionData",
       R"({"CurrentScene":"SCENE_05","CurrentPositionOnScene":{"Position":{"x":1,"y":1,"z":1}},"IsSaveOnTransitionScene":false})",
       false,
       [&](const GameState&, const GameState& run) {
         ASSERT_TRUE(run.health);
         EXPECT_FLOAT_EQ(*run.health, 1.0f);
       },
       false},
      // Not damage either: the authored limits hold over stored ones.
      {"a need with a huge stored maximum", "Need_Hunger",
       R"({"CurrentValue":0.5,"MinValue":0.0,"MaxValue":3.4e38})", false,
       [&](const GameState&, const GameState& run) {
         // Index 3 is hunger and index 2 is thirst. Measured against the stored maximum, 0.5 /
         // 3.4e38 would be practically 0; against the authored one it stays near 0.5. The
         // tolerance leaves room for the need to change during the three frames.
         ASSERT_TRUE(run.needs.normalised[3]);
         EXPECT_NEAR(*run.needs.normalised[3], 0.5f, 0.01f);
       },
       false},
      {"a need above its maximum", "Need_Thirst", R"({"CurrentValue":7,"MinValue":0.0,"MaxValue":1.0})",
       false,
       [&](const GameState&, const GameState& run) {
         ASSERT_TRUE(run.needs.normalised[2]);
         EXPECT_LE(*run.needs.normalised[2], 1.0f);
       }},
      // 2^31 - 1 axes in one entry: one position per unit would exhaust the memory.
      {"a count no backpack holds", "InventorySlots",
       R"({"_itemsIds":[0,9],"_itemsCounts":[2147483647,5],"_itemsConditions":[100,100],"_maxWeight":0.0,"_position":{"x":0.0,"y":0.0,"z":0.0},"_angle":{"x":0.0,"y":0.0,"z":0.0},"IsShop":false})",
       false,
       [&](const GameState&, const GameState& run) {
         // The loss stops at the bad entry: the first one is dropped, while id 9 with its count of
         // 5 survives as five Wood, although the record as a whole is kept aside as damaged.
         ASSERT_EQ(run.inventory.size(), 1u);
         EXPECT_EQ(run.inventory[0].item, "Wood");
         EXPECT_EQ(run.inventory[0].count, 5);
       }},
      // An id that is not an integer would read as 0, which is the axe.
      {"an id of the wrong kind", "InventorySlots",
       R"({"_itemsIds":["x",9],"_itemsCounts":[1,5],"_itemsConditions":[100,100],"_maxWeight":0.0,"_position":{"x":0.0,"y":0.0,"z":0.0},"_angle":{"x":0.0,"y":0.0,"z":0.0},"IsShop":false})",
       false,
       [&](const GameState&, const GameState& run) {
         ASSERT_EQ(run.inventory.size(), 1u);
         EXPECT_NE(run.inventory[0].item, axe);
         EXPECT_EQ(run.inventory[0].item, "Wood");
       }},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path save = CopyOfSave();
    if (c.rawFile) {
      WriteText(save / c.key, c.content);
    } else {
      // Written through the game's own store and password, so that decoding succeeds and the game
      // gets as far as the content under test.
      engine::SaveStoreOptions options;
      options.folder = save;
      options.password = testsupport::GameSavePassword();
      engine::SaveStore store(options);
      ASSERT_TRUE(store.SaveJson(c.key, c.content));
    }
    // Must be read before the run, which may move or replace the record; it is what the file kept
    // aside is compared with.
    const std::string damagedFile = ReadText(save / c.key);
    const GameRun run = RunGame(RunOptions(FROSTBOUND_DATA_DIR, save));
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.state.scene, "SCENE_05");
    if (c.check) c.check(good_->state, run.state);
    const std::filesystem::path aside = save / (std::string(c.key) + ".damaged");
    const std::string log = ReadText(save / "frostbound.log");
    if (c.damaged) {
      ASSERT_TRUE(std::filesystem::exists(aside));
      EXPECT_EQ(ReadText(aside), damagedFile);
      // The quotes make the whole key match, not a longer name that contains it.
      EXPECT_NE(log.find("\"" + std::string(c.key) + "\" is damaged"), std::string::npos) << log;
    } else {
      EXPECT_FALSE(std::filesystem::exists(aside));
    }
    // The console stays quiet: the damage is told in the log file.
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(HostileInputTest, ASaveThatCannotBeWrittenIsToldExitsWithOneAndKeepsTheOldSave) {
  const std::filesystem::path save = CopyOfSave();
  // "Time" could be written on its own. That its bytes stay the same shows that a save failing on
  // one record leaves the others untouched.
  const std::string before = ReadText(save / "Time");
  // A folder in place of one record: no record of the save can be written.
  std::filesystem::remove(save / "HotbarSlots");
  std::filesystem::create_directory(save / "HotbarSlots");
  app::Options o = RunOptions(FROSTBOUND_DATA_DIR, save);
  o.saveOnExit = true;
  o.frames = 30;  // past the start of the game, when the notices listen to saves
  const GameRun run = RunGame(o);
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("--save-on-exit: the game was not saved"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("The game could not be saved"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("Game saved"), std::string::npos) << run.out;
  EXPECT_EQ(ReadText(save / "Time"), before);
}

TEST_F(HostileInputTest, AChangedSavePasswordIsToldOncePlainly) {
  const std::filesystem::path save = CopyOfSave();
  const std::filesystem::path data = CopyOfData();
  std::string settings = ReadText(data / "build-settings.json");
  const std::string password = testsupport::GameSavePassword();
  // Needs the password to appear literally in the settings. If it does not, find gives npos and
  // replace throws std::out_of_range, which fails the test. The save keeps its old encoding, so
  // its records no longer decode.
  settings.replace(settings.find(password), password.size(), "another password");
  WriteText(data / "build-settings.json", settings);
  const GameRun run = RunGame(RunOptions(data, save));
  EXPECT_EQ(run.code, 0) << run.err;
  size_t told = 0;
  // Counts the occurrences in the error output: many records fail for the same reason, yet the
  // player is to read of it once.
  for (size_t at = run.err.find("save password"); at != std::string::npos;
       at = run.err.find("save password", at + 1)) {
    ++told;
  }
  EXPECT_EQ(told, 1u) << run.err;
  EXPECT_TRUE(std::filesystem::exists(save / "Time.damaged"));
}

// A FIFO named as the log or as a record is never opened: the run neither blocks nor fails.
TEST_F(HostileInputTest, AFifoInTheSaveFolderIsNeverWaitedOn) {
  const std::filesystem::path save = CopyOfSave();
  ASSERT_EQ(::mkfifo((save / "frostbound.log").c_str(), 0644), 0);
  // mkfifo does not replace an existing file, so the record has to go first. Opening a FIFO
  // normally blocks until its other end is opened too, and nobody does that here.
  std::filesystem::remove(save / "Time");
  ASSERT_EQ(::mkfifo((save / "Time").c_str(), 0644), 0);
  // Captures the stderr of the process, which is separate from the stream passed to the game. No
  // ASSERT should come before the matching GetCapturedStderr, as an early return would leave the
  // capture active.
  testing::internal::CaptureStderr();  // the log's own complaint goes to the process's stderr
  const GameRun run = RunGame(RunOptions(FROSTBOUND_DATA_DIR, save));
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(printed.find("frostbound.log cannot be written"), std::string::npos) << printed;
}

// One data file damaged: the run stops with the file named and its exit status, before it
// goes on without what the file holds.
TEST_F(HostileInputTest, DamagedDataFilesStopTheRunNamingTheFile) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path& data)> spoil;
    // 2 where a file is refused for what it is or holds, 1 where the JSON is sound but the
    // template cannot be built from it.
    int code;
    const char* says;
  };
  // Changes the first occurrence only. When the text is not found, the ASSERT marks the test
  // failed and leaves just this lambda; the game then still runs, on undamaged data.
  auto replaceIn = [](const std::filesystem::path& file, const std::string& from, const std::string& to) {
    std::string text = ReadText(file);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << file << ": " << from;
    text.replace(at, from.size(), to);
    WriteText(file, text);
  };
  const Case cases[] = {
      {"a number beyond a double in a template",
       [&](const auto& d) { replaceIn(d / "templates/systems/TimeSystem.json", "480", "1e400"); }, 2,
       "templates/systems/TimeSystem.json holds a number beyond the range of a double (line"},
      {"a template field of the wrong kind",
       [&](const auto& d) { replaceIn(d / "templates/systems/TimeSystem.json", "480", "\"eight\""); }, 1,
       "the template 'TimeSystem' cannot be built"},
      {"a repeated member in the menu scene",
       [&](const auto& d) { WriteText(d / "scenes/Main Menu.json", R"({"objects": [], "objects": []})"); }, 2,
       "scenes/Main Menu.json repeats the member \"objects\""},
      {"a transition scene that is not JSON",
       [&](const auto& d) { WriteText(d / "scenes/Transition Scene.json", "{\"objects\": ["); }, 2,
       "scenes/Transition Scene.json is not valid JSON (line 1"},
      {"a remote value that is not a text",
       [&](const auto& d) { WriteText(d / "remote-config.json", R"({"value": 3})"); }, 2,
       "remote-config.json: the value of \"value\" is not a text"},
      {"window settings beyond a double",
       [&](const auto& d) { WriteText(d / "window/settings.json", R"({"width": 1e999})"); }, 2,
       "window/settings.json"},
      {"a localisation text that is not UTF-8",
       [&](const auto& d) {
         // The byte 0xFF never occurs in valid UTF-8. The space after it also ends the hex escape,
         // which would otherwise take in any hex digits that follow.
         replaceIn(d / "localization/Localization.csv", "Game saved", "Game \xff saved");
       },
       2, "Localization.csv line"},
      {"a localisation table without a language",
       [&](const auto& d) {
         // One changed letter in the header keeps the number of columns, so the rows still fit and
         // just the name Turkish is missing.
         replaceIn(d / "localization/Localization.csv", "Key,Russian,Portuguese,English,Turkish",
                   "Key,Russian,Portuguese,English,Tyrkish");
       },
       2, "no column for the language Turkish"},
      {"a repeated localisation key",
       [&](const auto& d) {
         std::ofstream(d / "localization/Localization.csv", std::ios::app) << "Pause_Save,a,b,c,d\n";
       },
       2, "the key \"Pause_Save\" repeats the row of line"},
      {"a navigation agent no tile holds",
       [&](const auto& d) {
         // 1e30 fits a float as well as a double, so reading the number succeeds and the refusal
         // has to come from the navigation settings' own limits.
         WriteText(d / "navigation/settings.json", R"({"agent": {"radius": 1e30}})");
       },
       2, "navigation"},
      {"a data file that is a link out of the folder",
       [&](const auto& d) {
         // The target is a valid JSON object, so the refusal can be due to the link and not to the
         // content behind it.
         WriteText(d.parent_path() / "elsewhere.json", "{}");
         std::filesystem::remove(d / "remote-config.json");
         std::filesystem::create_symlink(d.parent_path() / "elsewhere.json", d / "remote-config.json");
       },
       2, "remote-config.json is a symbolic link, which is not followed"},
      {"a data file that is a FIFO",
       [&](const auto& d) {
         std::filesystem::remove(d / "remote-config.json");
         ASSERT_EQ(::mkfifo((d / "remote-config.json").c_str(), 0644), 0);
       },
       2, "remote-config.json is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path data = CopyOfData();
    c.spoil(data);
    // No saved game is copied into this folder, so the data is the one thing damaged in the run.
    const GameRun run = RunGame(RunOptions(data, tmp_.Path() / "run"));
    EXPECT_EQ(run.code, c.code) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
}

// A run by game minutes in a game without a clock would never end: it fails with the reason.
TEST_F(HostileInputTest, ARunByMinutesWithoutAClockFailsInsteadOfRunningForEver) {
  const std::filesystem::path data = CopyOfData();
  std::string boot = ReadText(data / "scenes/Boot.json");
  // Includes the trailing comma, so that the scene is still valid JSON once the member is erased.
  // Otherwise the run would stop on a syntax error and never reach the missing clock.
  const std::string clock = "\"_timeSystem\": \"TimeSystem\",";
  ASSERT_NE(boot.find(clock), std::string::npos);
  boot.erase(boot.find(clock), clock.size());
  WriteText(data / "scenes/Boot.json", boot);
  app::Options o = RunOptions(data, tmp_.Path() / "run");
  // With the three frames still set, the run would have another way to end; the game minutes must
  // be its only limit.
  o.frames.reset();
  o.minutes = 5;
  o.newGame = true;
  const GameRun run = RunGame(o);
  EXPECT_EQ(run.code, 1) << run.err;
  EXPECT_NE(run.err.find("the game has no clock"), std::string::npos) << run.err;
}

}  // namespace
