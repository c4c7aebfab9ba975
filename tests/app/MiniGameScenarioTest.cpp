// The puzzles of the cabin and the power shed, played through the executable's loop in process
// on the project's data, every step by the input script: the shed's lockbox picked with the
// knife by holding the pointer, the code notes picked up, the cabin's safe opened by tapping
// its code on the keypad, its batteries put into the shed's battery panel by keys, and the
// cables box's cables connected by taps. The state file tells what was played and solved; the
// safe's code stays the same across saves, and the opened safe is open in the next run.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "engine/runtime/Engine.h"
#include "tests/support/DataSettings.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"
#include "world/minigames/SafeSaver.h"

namespace {

using app::GameApp;
using app::GameState;

struct Output {
  std::ostringstream out;
  std::ostringstream err;
};

constexpr double kDt = 1.0 / 60.0;

std::string Event(double t, const std::string& rest) {
  std::ostringstream line;
  line << "{\"t\": " << t << ", " << rest << "}\n";
  return line.str();
}
std::string Place(double t, double x, double z, double yaw, double pitch) {
  std::ostringstream rest;
  rest << "\"type\": \"place\", \"position\": [" << x << ", 0.9, " << z << "], \"yaw\": " << yaw
       << ", \"pitch\": " << pitch;
  return Event(t, rest.str());
}
std::string Key(double t, const std::string& key) {
  return Event(t, "\"type\": \"key_down\", \"key\": \"" + key + "\"") +
         Event(t + 0.1, "\"type\": \"key_up\", \"key\": \"" + key + "\"");
}
std::string Tap(double t, const std::string& widget) {
  return Event(t, "\"type\": \"tap\", \"widget\": \"" + widget + "\"");
}
// The pointer held from `t` for `seconds` in the middle of the screen.
std::string Hold(double t, double seconds) {
  return Event(t, "\"type\": \"mouse_move\", \"x\": 640, \"y\": 360") +
         Event(t + 0.01, "\"type\": \"mouse_down\", \"button\": \"left\"") +
         Event(t + 0.01 + seconds, "\"type\": \"mouse_up\", \"button\": \"left\"");
}

// The whole round. The lockbox's zones lie 110, 160 and 60 degrees round at 60 degrees a
// second; the safe's code is tapped digit by digit.
std::string Round(const std::string& code) {
  std::string s;
  // The lockbox on the shed's table (its front faces west, at (9.8, 0.96, 8.2)).
  s += Place(1.0, 8.6, 8.2, 90, 20) + Key(1.6, "E");
  s += Hold(2.2, 110.0 / 60.0) + Hold(4.8, 160.0 / 60.0) + Hold(8.2, 1.0);
  // The code note it kept shut, on its lid; the notes in the shed and the cabin.
  s += Place(10.0, 8.8, 8.25, 90, 14);
  s += Place(13.0, 6.8, 8.2, 0, 48);
  s += Place(16.0, 7.1, -2.2, 270, 48);
  // The safe in the cabin's corner (its front faces west, at (10.5, 0.1, 2.3)).
  s += Place(19.0, 9.2, 2.3, 90, 38) + Key(19.6, "E");
  double t = 20.5;
  for (char digit : code) {
    s += Tap(t, std::string("Safe Screen/Keypad/Key ") + digit);
    t += 0.4;
  }
  // Its three batteries, picked up one by one.
  s += Place(24.5, 9.3, 2.16, 90, 49) + Place(27.0, 9.3, 2.3, 90, 49) + Place(29.5, 9.3, 2.44, 90, 49);
  // The battery panel on the shed's north wall, by keys: battery n onto slot n.
  s += Place(32.0, 8.5, 9.1, 0, 12) + Key(32.6, "E");
  t = 33.3;
  for (const char* k : {"Alpha1", "Alpha1", "Alpha2", "Alpha2", "Alpha3", "Alpha3"}) {
    s += Key(t, k);
    t += 0.3;
  }
  // The cables box on the south wall, by taps: each cable end, then its socket.
  s += Place(36.0, 8.3, 6.85, 180, 12) + Key(36.6, "E");
  t = 37.3;
  for (int i = 1; i <= 3; ++i) {
    s += Tap(t, "Cables Screen/Board/Cable " + std::to_string(i));
    s += Tap(t + 0.3, "Cables Screen/Board/Socket " + std::to_string(i));
    t += 0.8;
  }
  s += Event(41.0, "\"type\": \"key_down\", \"key\": \"S\"") + Event(41.2, "\"type\": \"key_up\", \"key\": \"S\"");
  return s;
}

class MiniGameScenarioTest : public testing::Test {
 protected:
  app::Options Options(const std::string& run) const {
    app::Options o = testsupport::HeadlessGame(folder.Path() / run, 5, kDt);
    o.internetProbe = testsupport::kUnansweredProbeUrl;
    return o;
  }

  testsupport::TempFolder folder;
};

const app::MiniGameReading* Game(const GameState& s, const std::string& path) {
  for (const app::MiniGameReading& g : s.miniGames) {
    if (g.object == path) return &g;
  }
  return nullptr;
}

int CountOf(const GameState& state, const std::string& item) {
  int n = 0;
  for (const app::SlotReading& slot : state.inventory) n += slot.item == item ? slot.count : 0;
  return n;
}

TEST_F(MiniGameScenarioTest, EveryPuzzleOfTheCabinAndTheShedIsPlayedAndSolvedByTheScript) {
  // A new game draws the safe's code and keeps it across a save: the code read from the game
  // after a few frames is the one the continued game offers.
  const auto codeAfterFrames = [&](bool newGame) {
    app::Options o = Options("saved");
    o.newGame = newGame;
    o.frames = 40;  // past the new game's start content, 0.2 s into play
    o.saveOnExit = true;
    Output io;
    GameApp game(o, io.out, io.err);
    EXPECT_TRUE(game.Start()) << io.err.str();
    while (game.Step()) {
    }
    const SafeSaver* saver = engine::FindFirst<SafeSaver>(true);
    std::string code = saver != nullptr && saver->IsInitialized() ? saver->GetCodeAsString() : "";
    game.Finish();
    EXPECT_EQ(game.ExitCode(), 0) << io.err.str();
    return code;
  };
  const std::string code = codeAfterFrames(true);
  ASSERT_EQ(code.size(), 4u);
  EXPECT_EQ(codeAfterFrames(false), code);

  // The saved game goes on by the script.
  app::Options o = Options("saved");
  o.newGame = false;
  o.saveOnExit = true;
  std::ofstream(folder.Path() / "round.jsonl", std::ios::binary) << Round(code);
  o.script = folder.Path() / "round.jsonl";
  o.stateOut = folder.Path() / "round.json";
  Output io;
  GameApp game(o, io.out, io.err);
  ASSERT_TRUE(game.Start()) << io.err.str();
  while (game.GameSceneFrames() == 0) ASSERT_TRUE(game.Step()) << io.err.str();
  const auto runTo = [&](double seconds) {
    while (game.GameSceneFrames() < std::llround(seconds / kDt)) {
      if (!game.Step()) return false;
    }
    return true;
  };
  const auto at = [&](double seconds) {
    EXPECT_TRUE(runTo(seconds));
    return app::CaptureState();
  };

  GameState s = at(2.0);
  ASSERT_NE(Game(s, "Power Shed/Lockbox"), nullptr);
  EXPECT_TRUE(Game(s, "Power Shed/Lockbox")->playing);
  EXPECT_EQ(nlohmann::json(app::ToJson(s))["minigame"], "Power Shed/Lockbox");
  s = at(4.5);
  EXPECT_EQ(Game(s, "Power Shed/Lockbox")->progress, 1);
  s = at(9.8);
  EXPECT_TRUE(Game(s, "Power Shed/Lockbox")->solved);
  EXPECT_FALSE(Game(s, "Power Shed/Lockbox")->playing);

  s = at(19.0);
  EXPECT_EQ(CountOf(s, "PasswordNote"), 3) << "the three code notes";
  s = at(20.4);
  ASSERT_NE(Game(s, "Cabin/Safe"), nullptr);
  EXPECT_TRUE(Game(s, "Cabin/Safe")->playing);
  s = at(22.0);
  EXPECT_EQ(Game(s, "Cabin/Safe")->progress, 4);
  s = at(24.0);
  EXPECT_TRUE(Game(s, "Cabin/Safe")->solved);

  s = at(32.0);
  EXPECT_EQ(CountOf(s, "Battery"), 3) << "the safe's batteries";
  s = at(35.5);
  EXPECT_TRUE(Game(s, "Power Shed/Battery Panel")->solved);
  s = at(40.5);
  EXPECT_TRUE(Game(s, "Power Shed/Cables Box")->solved);

  while (game.Step()) {
  }
  game.Finish();
  ASSERT_EQ(game.ExitCode(), 0) << io.err.str();
  const nlohmann::json file = nlohmann::json::parse(std::ifstream(o.stateOut));
  EXPECT_TRUE(file["minigame"].is_null());
  ASSERT_EQ(file["minigames"].size(), 4u);
  for (const auto& g : file["minigames"]) {
    EXPECT_TRUE(g["solved"].get<bool>()) << g.dump();
    EXPECT_FALSE(g["playing"].get<bool>()) << g.dump();
  }
  EXPECT_EQ(file["minigames"][0]["object"], "Cabin/Safe");
  EXPECT_EQ(file["minigames"][0]["kind"], "Safe");

  // Saved on exit: the next run finds the safe open, with the same code, its batteries taken.
  app::Options next = Options("saved");
  next.newGame = false;
  next.frames = 10;
  Output nextIo;
  GameApp again(next, nextIo.out, nextIo.err);
  ASSERT_TRUE(again.Start()) << nextIo.err.str();
  while (again.Step()) {
  }
  const GameState reloaded = app::CaptureState();
  const SafeSaver* saver = engine::FindFirst<SafeSaver>(true);
  ASSERT_NE(saver, nullptr);
  EXPECT_EQ(saver->GetCodeAsString(), code);
  ASSERT_NE(Game(reloaded, "Cabin/Safe"), nullptr);
  EXPECT_TRUE(Game(reloaded, "Cabin/Safe")->solved);
  EXPECT_EQ(CountOf(reloaded, "Battery"), 3);
  again.Finish();
  EXPECT_EQ(again.ExitCode(), 0) << nextIo.err.str();
}

}  // namespace
