/*
 * Runs the whole game in process and checks its exit code, frame count, clock, printed lines,
 * saves and state file. A typical test takes its options from one helper, changes the few that
 * matter, then either calls Run or drives Start, Step until it returns false, and Finish itself,
 * so that it can look at the game between frames. Faults found before the first frame end in exit
 * code 2, faults of the run itself in 1. The current storage, the static events and the random
 * generators belong to the process, so runs follow one another and a test removes the handlers it
 * adds. The save folder decides whether a run starts fresh or continues an earlier one.
 */
#include "app/GameApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/SaveSystem.h"
#include "core/TimeSystem.h"
#include "core/common/ExtensionMethods.h"
#include "core/ui/MessagesUI.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/Storage.h"
#include "engine/util/Random.h"
#include "tests/support/DataSettings.h"
#include "tests/support/TempFolder.h"

namespace {

using app::GameApp;

// Options for a run on the project's data, saving into `folder`.
app::Options RunOptions(const std::filesystem::path& folder) {
  // Sets no frame or minute limit and no script: a test that adds none of them gets the default
  // run of one game hour.
  app::Options o;
  o.headless = true;
  o.dataDir = FROSTBOUND_DATA_DIR;
  // Two runs given the same folder share their saves, so the second may continue the first; pass
  // another folder to keep them apart.
  o.saveDir = folder / "save";
  o.seed = 7;
  // A probe address that gives no answer keeps the runs independent of the machine's network.
  o.internetProbe = testsupport::kUnansweredProbeUrl;
  return o;
}

// The newline that ends the text adds no empty entry, so the size is the number of printed lines;
// empty text gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Parsing throws on a missing or malformed file, which fails the calling test. The ordered type
// keeps the keys as written, so comparing two such objects also compares the order of their keys.
nlohmann::ordered_json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::ordered_json::parse(in);
}

// Replaces what the file held. The stream is a temporary, so the file is flushed and closed when
// the statement ends and a run started next reads all of it. The parent folder must exist: a
// failed open is not reported here.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Declare it before the game that writes to it, so that it is destroyed after that game.
struct Output {
  std::ostringstream out;
  std::ostringstream err;
};

// Hides every display from the window for one test: SDL's video cannot
// start with a driver it does not have.
class NoDisplay {
 public:
  // The old value is copied into a string first, because the pointer from getenv may not survive
  // the setenv after it.
  NoDisplay() {
    if (const char* v = std::getenv("SDL_VIDEODRIVER")) old_ = v;
    setenv("SDL_VIDEODRIVER", "none", 1);
  }
  // A variable that was not set is removed again rather than set to an empty text, which SDL could
  // read as a different request.
  ~NoDisplay() {
    if (old_) setenv("SDL_VIDEODRIVER", old_->c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
  }

 private:
  // Empty when the variable was not set at all, as opposed to set to an empty text.
  std::optional<std::string> old_;
};

TEST(GameAppTest, EndsAfterTheGivenFrames) {
  testsupport::TempFolder folder;
  app::Options o = RunOptions(folder.Path());
  o.frames = 5;
  Output io;
  GameApp game(o, io.out, io.err);
  EXPECT_EQ(game.Run(), 0) << io.err.str();
  EXPECT_EQ(game.FramesRun(), 5);
  EXPECT_EQ(game.FinalState().scene, "SCENE_05");
  // The five frames include those spent on starting up, so this shows that the game scene was
  // reached within them.
  EXPECT_GT(game.GameSceneFrames(), 0);
}

TEST(GameAppTest, WithoutADisplayItRunsHeadlessAndCannotTakeAScreenshot) {
  // Declared first, so it is destroyed last: the driver stays hidden for both games below and
  // comes back only after they are gone.
  NoDisplay hidden;
  testsupport::TempFolder folder;
  app::Options o = RunOptions(folder.Path());
  // Undoes the helper's headless choice, so that the game tries to open a window and has to fall
  // back.
  o.headless = false;
  o.frames = 5;
  {
    Output io;
    GameApp game(o, io.out, io.err);
    EXPECT_EQ(game.Run(), 0) << io.err.str();
    EXPECT_FALSE(game.Windowed());
    EXPECT_EQ(game.FramesRun(), 5);
    EXPECT_EQ(game.FinalState().scene, "SCENE_05");
  }
  // The same options plus a screenshot: a missing display, which the first run got over, is now an
  // error that stops the run before a frame.
  o.screenshotAt = 1.0;
  o.screenshotFile = folder.Path() / "shot.png";
  Output io;
  GameApp game(o, io.out, io.err);
  EXPECT_EQ(game.Run(), 2);
  EXPECT_NE(io.err.str().find("--screenshot-at: there is no display"), std::string::npos) << io.err.str();
  EXPECT_EQ(game.FramesRun(), 0);
  EXPECT_FALSE(std::filesystem::exists(o.screenshotFile));
}

TEST(GameAppTest, EndsAfterTheGivenGameMinutesOrFramesWhicheverComesFirst) {
  // At 0.25 s a frame; a game minute lasts one real second in the data.
  struct Case {
    std::optional<long long> frames;
    long long minutes;
    long long framesRun;      // 0: not checked
    long long minutesPassed;  // -1: fewer than asked for
  };
  // At 0.25 s a frame a game minute takes 4 frames. Three minutes need about 12, so a limit of 6
  // frames cuts the second case short at roughly a minute and a half; in the third, 1000 frames
  // would last 250 minutes, so the 2 minutes win.
  const Case cases[] = {
      {std::nullopt, 3, 0, 3},
      {6, 3, 6, -1},  // the frames end it first
      {1000, 2, 0, 2},  // the minutes end it first
  };
  testsupport::TempFolder folder;
  int n = 0;
  for (const Case& c : cases) {
    // A folder for each case, so that no case can continue the game of the one before.
    app::Options o = RunOptions(folder.Path() / std::to_string(n++));
    o.dt = 0.25;
    o.minutes = c.minutes;
    o.frames = c.frames;
    Output io;
    GameApp game(o, io.out, io.err);
    EXPECT_EQ(game.Run(), 0) << io.err.str();
    if (c.framesRun > 0) {
      EXPECT_EQ(game.FramesRun(), c.framesRun);
    }
    const app::GameState& end = game.FinalState();
    if (c.minutesPassed < 0) {
      EXPECT_LT(game.MinutesPassed(), c.minutes);
    } else {
      EXPECT_EQ(game.MinutesPassed(), c.minutesPassed) << c.minutes;
      // A new game starts at 08:00, so 3 minutes passed must read 8 * 60 + 3 = 483 minutes into
      // the day.
      EXPECT_EQ(end.hour * 60 + end.minute, 8 * 60 + c.minutesPassed);
    }
  }
}

TEST(GameAppTest, WithoutLimitsOrScriptItRunsOneGameHourAndPrintsThePlayersView) {
  testsupport::TempFolder folder;
  app::Options o = RunOptions(folder.Path());
  // One second a frame is one game minute a frame, so the default hour takes about sixty frames.
  o.dt = 1.0;
  Output io;
  GameApp game(o, io.out, io.err);
  EXPECT_EQ(game.Run(), 0) << io.err.str();
  EXPECT_EQ(game.MinutesPassed(), 60);
  const std::vector<std::string> lines = Lines(io.out.str());
  ASSERT_EQ(lines.size(), 2u) << io.out.str();
  // On arrival, then at the new hour.
  EXPECT_EQ(lines[0].rfind("Day 0 08:00 | ", 0), 0u) << lines[0];
  // Searching backwards from position 0 can match only at the very start, so this is a "starts
  // with" check.
  EXPECT_EQ(lines[1].rfind("Day 0 09:00 | ", 0), 0u) << lines[1];
  EXPECT_NE(lines[1].find("| Health 100% |"), std::string::npos) << lines[1];
  EXPECT_NE(lines[1].find("| Coins 0 |"), std::string::npos) << lines[1];
}

TEST(GameAppTest, WithAScriptAndNoLimitsItEndsWhenTheScriptEnds) {
  testsupport::TempFolder folder;
  WriteFile(folder.Path() / "walk.jsonl",
            "{\"t\": 0, \"type\": \"key_down\", \"key\": \"W\"}\n"
            "{\"t\": 0.5, \"type\": \"key_up\", \"key\": \"W\"}\n");
  app::Options o = RunOptions(folder.Path());
  o.dt = 0.1;
  o.script = folder.Path() / "walk.jsonl";
  Output io;
  GameApp game(o, io.out, io.err);
  ASSERT_TRUE(game.Start()) << io.err.str();
  // Noted during the run, because the script lets the key go before the run ends and nothing would
  // show afterwards that it was held.
  bool wHeldInScene = false;
  while (game.Step()) {
    if (game.CurrentPhase() == GameApp::Phase::Playing && engine::Input::GetKey(engine::Key::W)) {
      wHeldInScene = true;
    }
  }
  game.Finish();
  EXPECT_EQ(game.ExitCode(), 0) << io.err.str();
  EXPECT_TRUE(wHeldInScene);
  EXPECT_FALSE(engine::Input::GetKey(engine::Key::W));
  // The last event goes in before the scene's sixth frame (t 0.5 at 0.1 s a
  // frame); two more frames deliver what it started.
  EXPECT_EQ(game.GameSceneFrames(), 7);
}

// A wait on the state file's values: the key after it comes once the clock has reached the
// minute waited for, that much later than its time says.
TEST(GameAppTest, AScriptWaitsForAValueOfTheStateFile) {
  testsupport::TempFolder folder;
  WriteFile(folder.Path() / "wait.jsonl",
            "{\"t\": 0, \"type\": \"wait\", \"state\": \"/minute\", \"equals\": 3}\n"
            "{\"t\": 0.2, \"type\": \"key_down\", \"key\": \"W\"}\n");
  app::Options o = RunOptions(folder.Path());
  o.dt = 0.1;
  o.script = folder.Path() / "wait.jsonl";
  Output io;
  GameApp game(o, io.out, io.err);
  ASSERT_TRUE(game.Start()) << io.err.str();
  // Stays -1 until W is first seen held; the check for a negative value in the loop keeps that
  // first minute from being overwritten by later frames.
  int minuteOfW = -1;
  while (game.Step()) {
    if (game.CurrentPhase() == GameApp::Phase::Playing && engine::Input::GetKey(engine::Key::W) &&
        minuteOfW < 0) {
      minuteOfW = static_cast<int>(game.MinutesPassed());
    }
  }
  game.Finish();
  EXPECT_EQ(game.ExitCode(), 0) << io.err.str();
  // Not at 0.2 s (still 08:00) but 0.2 s after 08:03 came.
  EXPECT_GE(minuteOfW, 3);
  // The 0.2 s after the wait are a fifth of a game minute, so minute 3 is expected; 4 leaves room
  // for the frames around the change.
  EXPECT_LE(minuteOfW, 4);
}

TEST(GameAppTest, AScriptWithABadLineStopsTheRunBeforeItStarts) {
  testsupport::TempFolder folder;
  WriteFile(folder.Path() / "bad.jsonl",
            "{\"t\": 0, \"type\": \"key_down\", \"key\": \"W\"}\n{\"t\": 1, \"type\": \"fly\"}\n");
  // Goes through the argument list, as the command line does. The first script line is good and
  // the second is not, so the message must give the right line number and the good line must not
  // be played.
  std::vector<std::string> args = {"--headless", "--data", FROSTBOUND_DATA_DIR, "--save-dir",
                                   (folder.Path() / "save").string(), "--script",
                                   (folder.Path() / "bad.jsonl").string()};
  Output io;
  EXPECT_EQ(app::RunGame(args, io.out, io.err), 2);
  EXPECT_NE(io.err.str().find("bad.jsonl: line 2: unknown type \"fly\""), std::string::npos) << io.err.str();
  EXPECT_TRUE(io.out.str().empty());
  // The script is read before the save folder is made, so a rejected one leaves nothing on the
  // disk.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save"));
}

TEST(GameAppTest, BadValuesAreErrorsBeforeAnythingRuns) {
  testsupport::TempFolder folder;
  const std::string save = (folder.Path() / "save").string();
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  // The first four cases stop at the options or the data folder. The last passes both and gets as
  // far as the scene name, with a save folder of its own to look into afterwards.
  const Case cases[] = {
      {{"--frames", "0"}, "--frames needs a positive whole number"},
      {{"--dt", "fast"}, "--dt needs"},
      {{"--wat"}, "unknown option \"--wat\""},
      {{"--data", (folder.Path() / "nowhere").string()}, "--data: no folder"},
      {{"--data", FROSTBOUND_DATA_DIR, "--save-dir", save, "--scene", "Nowhere"},
       "--scene: no scene \"Nowhere\""},
  };
  for (const Case& c : cases) {
    Output io;
    EXPECT_EQ(app::RunGame(c.args, io.out, io.err), 2) << c.says;
    EXPECT_NE(io.err.str().find(c.says), std::string::npos) << io.err.str();
    EXPECT_TRUE(io.out.str().empty()) << io.out.str();
  }
  // Nothing was saved by the run that stopped at its scene name.
  std::set<std::string> files;
  // The iterator throws if the folder is missing, so this also relies on the last case having
  // created it.
  for (const auto& f : std::filesystem::directory_iterator(save)) files.insert(f.path().filename().string());
  EXPECT_EQ(files.count("PlayerLocaltionData") + files.count("Time") + files.count("Settings"), 0u);
}

TEST(GameAppTest, AGameSceneThatDoesNotLoadSaysWhy) {
  // A copy of the data whose game scene names a component no one knows.
  testsupport::TempFolder folder;
  const std::filesystem::path data = folder.Path() / "data";
  std::filesystem::copy(FROSTBOUND_DATA_DIR, data, std::filesystem::copy_options::recursive);
  WriteFile(data / "scenes" / "SCENE_05.json",
            "{\"objects\": [{\"name\": \"Stump\", \"components\": [{\"type\": \"Gizmo\"}]}]}");
  app::Options o = RunOptions(folder.Path());
  o.dataDir = data;
  // Only an upper bound, so that the test ends even if the scene were to load; the failure is
  // expected sooner.
  o.frames = 20;
  Output io;
  GameApp game(o, io.out, io.err);
  // Code 1 and not 2: the options are good, and the fault shows only when the scene is loaded.
  EXPECT_EQ(game.Run(), 1);
  // The start-up switched the logger off; the reason is printed all the same.
  EXPECT_NE(io.err.str().find("the scene \"SCENE_05\" did not load:"), std::string::npos) << io.err.str();
  EXPECT_NE(io.err.str().find("Gizmo"), std::string::npos) << io.err.str();
}

TEST(GameAppTest, ABadSettingsFileStopsTheRunNamingTheFileAndTheField) {
  testsupport::TempFolder folder;
  const std::filesystem::path data = folder.Path() / "data";
  std::filesystem::copy(FROSTBOUND_DATA_DIR, data, std::filesystem::copy_options::recursive);
  struct Case {
    const char* file;
    const char* text;
    const char* says;
  };
  // The texts are valid JSON with a value out of range or a bad key, so it is the checking of the
  // fields that must refuse them, not the parser.
  const Case cases[] = {
      {"physics/settings.json", R"({"solverIterations": 0})",
       "--data: the physics cannot start:\n  "},
      {"physics/layers.json", R"({"layers": {"40": "Far"}})", "field 'layers.40'"},
      {"navigation/settings.json", R"({"agent": {"radius": 0}})",
       "--data: the navigation cannot start:\n  "},
  };
  for (const Case& c : cases) {
    const std::filesystem::path file = data / c.file;
    // Kept to be put back at the end of the loop, so that only one file is bad at a time and the
    // message can only come from that one.
    const std::string shipped = testsupport::ReadFile(file);
    WriteFile(file, c.text);
    app::Options o = RunOptions(folder.Path());
    o.dataDir = data;
    o.frames = 5;
    Output io;
    GameApp game(o, io.out, io.err);
    EXPECT_EQ(game.Run(), 2) << c.file;
    EXPECT_EQ(game.FramesRun(), 0) << c.file;
    EXPECT_NE(io.err.str().find(c.says), std::string::npos) << io.err.str();
    // The message must also give the file's path with forward slashes, followed directly by the
    // field at fault.
    EXPECT_NE(io.err.str().find(file.generic_string() + ", field '"), std::string::npos)
        << io.err.str();
    // Reached even when a check above fails, since those are EXPECTs; an ASSERT there would leave
    // the loop at once.
    WriteFile(file, shipped);
  }
}

TEST(GameAppTest, HelpPrintsTheOptions) {
  Output io;
  // Asking for help is a success: code 0, and the text goes to the normal output, not to the
  // errors.
  EXPECT_EQ(app::RunGame(std::vector<std::string>{"--help"}, io.out, io.err), 0);
  for (const char* name : {"--headless", "--data", "--save-dir", "--seed", "--dt", "--frames", "--minutes",
                           "--script", "--scene", "--new-game", "--save-on-exit", "--state-out",
                           "--screenshot-at"}) {
    EXPECT_NE(io.out.str().find(name), std::string::npos) << name;
  }
}

// A global, because the handler is a plain function and can't capture a local counter. The test
// sets it to 0 before its run.
int quitMinimized = 0;
void CountMinimized(bool minimized) {
  if (minimized) ++quitMinimized;
}

TEST(GameAppTest, QuitsThroughTheEnginesQuitPath) {
  testsupport::TempFolder folder;
  app::Options o = RunOptions(folder.Path());
  o.frames = 4;
  Output io;
  quitMinimized = 0;
  // The event is static and outlives the game, so the handler is taken off again below by the same
  // function pointer; otherwise later tests would go on counting.
  GameController::OnGameMinimized.Add(&CountMinimized);
  GameApp game(o, io.out, io.err);
  EXPECT_EQ(game.Run(), 0) << io.err.str();
  GameController::OnGameMinimized.Remove(&CountMinimized);
  EXPECT_TRUE(game.Engine().QuitRequested());
  EXPECT_EQ(quitMinimized, 1);  // the game controller's quit callback ran
}

TEST(GameAppTest, SaveOnExitContinuesAndNewGameStartsAfresh) {
  testsupport::TempFolder folder;
  {
    app::Options o = RunOptions(folder.Path());
    o.dt = 1.0;
    // 90 minutes from 08:00 give the 09:30 that this run saves and the next one has to start from.
    o.minutes = 90;
    o.saveOnExit = true;
    Output io;
    GameApp game(o, io.out, io.err);
    EXPECT_EQ(game.Run(), 0) << io.err.str();
    EXPECT_EQ(game.FinalState().hour * 60 + game.FinalState().minute, 9 * 60 + 30);
  }
  {
    // Continues the saved game: the clock goes on from 09:30.
    app::Options o = RunOptions(folder.Path());
    // Six frames are enough to load the saved game but too few to move its clock on by a minute,
    // so the time still reads 09:30.
    o.frames = 6;
    Output io;
    GameApp game(o, io.out, io.err);
    EXPECT_EQ(game.Run(), 0) << io.err.str();
    EXPECT_EQ(game.FinalState().hour * 60 + game.FinalState().minute, 9 * 60 + 30);
    EXPECT_TRUE(engine::Storage::Current().Saves().Exists(SaveSystem::PlayerLocaltionDataFilename));
  }
  {
    // A new game, as the menu starts one without the tutorial.
    app::Options o = RunOptions(folder.Path());
    o.frames = 6;
    // The folder still holds the game saved at 09:30, so this shows that a new game drops an
    // existing save instead of only starting where there is none.
    o.newGame = true;
    Output io;
    GameApp game(o, io.out, io.err);
    EXPECT_EQ(game.Run(), 0) << io.err.str();
    EXPECT_EQ(game.FinalState().hour * 60 + game.FinalState().minute, 8 * 60);
    // The player's saved place must be gone as well, or the new game would begin where the old one
    // stopped.
    EXPECT_FALSE(engine::Storage::Current().Saves().Exists(SaveSystem::PlayerLocaltionDataFilename));
    const SaveSystem::TutorialData& tutorial = SaveSystem::Instance()->Tutorial();
    EXPECT_TRUE(tutorial.IsBaseTutorialPassed);
    EXPECT_TRUE(tutorial.IsContextTutorialPassed);
  }
}

TEST(GameAppTest, BootsIntoTheNamedScene) {
  testsupport::TempFolder folder;
  app::Options o = RunOptions(folder.Path());
  o.scene = "Main Menu";
  o.frames = 8;
  Output io;
  GameApp game(o, io.out, io.err);
  EXPECT_EQ(game.Run(), 0) << io.err.str();
  EXPECT_EQ(game.FinalState().scene, "Main Menu");
  EXPECT_FALSE(game.FinalState().position);  // no player in the menu
  // With no player in the scene this is false too, so false alone does not mean that he died.
  EXPECT_FALSE(game.FinalState().alive);
}

TEST(GameAppTest, ARunByGameMinutesInASceneWithoutClockFailsInsteadOfRunningForever) {
  testsupport::TempFolder folder;
  // No frames, minutes or script are given, so the run would last until an hour has passed on the
  // clock, which never comes in this scene.
  app::Options o = RunOptions(folder.Path());
  o.scene = "Main Menu";  // no player, so the clock stays stopped
  Output io;
  GameApp game(o, io.out, io.err);
  EXPECT_EQ(game.Run(), 1);
  EXPECT_NE(io.err.str().find("the clock does not run in the scene \"Main Menu\""), std::string::npos)
      << io.err.str();
  EXPECT_TRUE(game.Engine().QuitRequested());  // still quit the normal way
}

TEST(GameAppTest, SeedsEveryGenerator) {
  testsupport::TempFolder folder;
  app::Options o = RunOptions(folder.Path());
  o.seed = 123456789;
  o.frames = 1;
  Output io;
  GameApp game(o, io.out, io.err);
  ASSERT_TRUE(game.Start());
  EXPECT_EQ(game.Seed(), 123456789u);
  engine::Random expected(123456789);
  // Both generators give their first number for this seed, so the check holds only while nothing
  // draws from the shared one between its seeding and here; that is why no Step comes before it.
  EXPECT_EQ(engine::Random::Shared().NextUInt(), expected.NextUInt());
  // Sixteen values and eight picks: a wrong seed would give the same row by chance about once in
  // 16^8, some four thousand million tries.
  const std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  std::vector<int> picks;
  for (int i = 0; i < 8; ++i) picks.push_back(Common::ExtensionMethods::PickRandom(list));
  // Puts this generator back to the start of the seed's row, so the next eight picks must repeat
  // the eight made after Start.
  Common::ExtensionMethods::Seed(123456789);
  std::vector<int> again;
  for (int i = 0; i < 8; ++i) again.push_back(Common::ExtensionMethods::PickRandom(list));
  EXPECT_EQ(picks, again);
  game.Finish();
}

TEST(GameAppTest, ShownTextsArePrintedWithThePlayersView) {
  testsupport::TempFolder folder;
  app::Options o = RunOptions(folder.Path());
  o.frames = 5;
  Output io;
  GameApp game(o, io.out, io.err);
  ASSERT_TRUE(game.Start());
  // Runs all the frames but leaves Finish for later: the game prints shown texts only until then,
  // so both texts below must come before it.
  while (game.Step()) {
  }
  EXPECT_EQ(GameApp::Current(), &game);
  MessagesUI::OnShowText.Invoke("I need a fire");  // as the message canvas does
  // The second way in, straight to the game and not through the event; both must print the same
  // kind of line.
  game.ShowText("Game saved");
  game.Finish();
  MessagesUI::OnShowText.Invoke("after the run");  // no longer printed
  const std::vector<std::string> lines = Lines(io.out.str());
  // The text sent after Finish would make a fourth line.
  ASSERT_EQ(lines.size(), 3u) << io.out.str();  // arrival, then the two texts
  EXPECT_EQ(lines[1].rfind("Day 0 08:00 | ", 0), 0u) << lines[1];
  EXPECT_NE(lines[1].find("| \"I need a fire\""), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("| \"Game saved\""), std::string::npos) << lines[2];
}

TEST(GameAppTest, WritesTheStateFileOnExit) {
  testsupport::TempFolder folder;
  app::Options o = RunOptions(folder.Path());
  o.dt = 1.0;
  // 75 minutes from 08:00 end at 09:15, the hour and minute checked below.
  o.minutes = 75;
  o.stateOut = folder.Path() / "state.json";
  Output io;
  GameApp game(o, io.out, io.err);
  EXPECT_EQ(game.Run(), 0) << io.err.str();
  const nlohmann::ordered_json state = ReadJson(o.stateOut);
  // Compares the whole file with the state held in memory, the order of the keys included.
  EXPECT_EQ(state, app::ToJson(game.FinalState()));
  EXPECT_EQ(state["scene"], "SCENE_05");
  EXPECT_EQ(state["day"], 0);
  EXPECT_EQ(state["hour"], 9);
  EXPECT_EQ(state["minute"], 15);
  // Standing on the ground where the scene puts him (his centre 0.9 m up).
  EXPECT_EQ(state["position"], nlohmann::ordered_json::parse("[0, 0.9, 0]"));
  // The file gives health as a share of the full value, so 1 here is what the player's view prints
  // as 100%.
  EXPECT_EQ(state["health"], 1);
  EXPECT_EQ(state["coins"], 0);
  EXPECT_EQ(state["alive"], true);
  for (const char* key : {"needs", "inventory", "hotbar", "held"}) EXPECT_TRUE(state.contains(key)) << key;
}

TEST(GameAppTest, AStateFileThatCannotBeWrittenFailsTheRun) {
  testsupport::TempFolder folder;
  app::Options o = RunOptions(folder.Path());
  o.frames = 3;
  // The folder "missing" is not created, so the file can't be opened. The frames themselves run
  // well; only the exit code and the message tell of the lost state.
  o.stateOut = folder.Path() / "missing" / "state.json";
  Output io;
  GameApp game(o, io.out, io.err);
  EXPECT_EQ(game.Run(), 1);
  EXPECT_NE(io.err.str().find("state.json"), std::string::npos) << io.err.str();
}

// Runs the game scene at 60 frames a second through `script` (until it ends)
// and returns the state file it wrote.
nlohmann::json StateAfterScript(const testsupport::TempFolder& folder, const std::string& script) {
  // The script and state files have fixed names, so a second call with the same folder would
  // overwrite the first one's files and find its saves.
  WriteFile(folder.Path() / "script.jsonl", script);
  app::Options o = RunOptions(folder.Path());
  o.dt = 1.0 / 60.0;
  o.script = folder.Path() / "script.jsonl";
  o.stateOut = folder.Path() / "state.json";
  Output io;
  GameApp game(o, io.out, io.err);
  // An EXPECT, since an ASSERT can't be used in a function that returns a value. After a failed
  // run the reading below may throw instead.
  EXPECT_EQ(game.Run(), 0) << io.err.str();
  return ReadJson(o.stateOut);
}

TEST(GameAppTest, HoldingWWalksThePlayerForwardOnTheGround) {
  testsupport::TempFolder folder;
  const nlohmann::json state = StateAfterScript(folder,
                                                "{\"t\": 0.5, \"type\": \"key_down\", \"key\": \"W\"}\n"
                                                "{\"t\": 3.5, \"type\": \"key_up\", \"key\": \"W\"}\n");
  ASSERT_TRUE(state["position"].is_array()) << state.dump();
  // The game scene puts the player at the origin, 1 m up; he lands on the
  // ground (his centre 0.9 m above it) and walks 3 s along +z.
  EXPECT_NEAR(state["position"][0].get<float>(), 0.0f, 0.1f);
  EXPECT_NEAR(state["position"][1].get<float>(), 0.9f, 0.05f);
  // Three seconds at about 4 m/s make some 12 m; asking for 8 leaves room for the start and for
  // changes of pace.
  EXPECT_GT(state["position"][2].get<float>(), 8.0f);
}

TEST(GameAppTest, APlaceEventPutsThePlayerThereFacingThatWay) {
  testsupport::TempFolder folder;
  // Placed in the clearing facing east, then one second of walking forward.
  const nlohmann::json state = StateAfterScript(
      folder,
      "{\"t\": 1, \"type\": \"place\", \"position\": [-6, 0.9, 5], \"yaw\": 90, \"pitch\": 10}\n"
      "{\"t\": 1.5, \"type\": \"key_down\", \"key\": \"W\"}\n"
      "{\"t\": 2.5, \"type\": \"key_up\", \"key\": \"W\"}\n");
  ASSERT_TRUE(state["position"].is_array()) << state.dump();
  // Yaw 90 turns forward to +x. A second of walking must gain more than 1 m from -6, while z stays
  // near 5, which shows that he walks straight along his new view.
  EXPECT_GT(state["position"][0].get<float>(), -5.0f);  // walked east from x -6
  EXPECT_NEAR(state["position"][2].get<float>(), 5.0f, 0.2f);
  EXPECT_NEAR(state["position"][1].get<float>(), 0.9f, 0.05f);
}

TEST(GameAppTest, TheSameSeedAndScriptGiveTheSameStateFile) {
  testsupport::TempFolder folder;
  // Mixes a held key, a turn of the view by the mouse and a tap, so that several kinds of input
  // have to repeat exactly.
  WriteFile(folder.Path() / "walk.jsonl",
            "{\"t\": 0, \"type\": \"key_down\", \"key\": \"W\"}\n"
            "{\"t\": 2.5, \"type\": \"mouse_move\", \"x\": 300, \"y\": 200}\n"
            "{\"t\": 5, \"type\": \"key_up\", \"key\": \"W\"}\n"
            "{\"t\": 6, \"type\": \"tap\", \"x\": 10, \"y\": 10}\n");
  std::string texts[2];
  for (int run = 0; run < 2; ++run) {
    // Separate save folders, or the second run could pick up what the first left behind and differ
    // for that reason.
    app::Options o = RunOptions(folder.Path() / ("run" + std::to_string(run)));
    o.seed = 42;
    o.dt = 0.05;
    // At 0.05 s a frame 20 minutes take about 400 frames, so the run goes on well past the last
    // event at 6 s.
    o.minutes = 20;
    o.script = folder.Path() / "walk.jsonl";
    o.stateOut = folder.Path() / ("state" + std::to_string(run) + ".json");
    Output io;
    GameApp game(o, io.out, io.err);
    // Has to stop the test here: after two failed runs both texts could be empty and would compare
    // as equal.
    ASSERT_EQ(game.Run(), 0) << io.err.str();
    std::ifstream in(o.stateOut);
    // Takes the raw characters, so the comparison covers spacing and the digits of numbers too,
    // not just the parsed values.
    texts[run].assign(std::istreambuf_iterator<char>(in), {});
  }
  EXPECT_EQ(texts[0], texts[1]);
  const nlohmann::json state = nlohmann::json::parse(texts[0]);
  EXPECT_EQ(state["scene"], "SCENE_05");
  EXPECT_EQ(state["hour"], 8);
  EXPECT_EQ(state["minute"], 20);
  EXPECT_EQ(state["alive"], true);
}

}  // namespace
