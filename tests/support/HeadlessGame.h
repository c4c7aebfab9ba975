#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "app/Options.h"
#include "app/StateReport.h"
#include "tests/support/DataSettings.h"

namespace testsupport {

// The options of a headless run of the game on the data in the source tree,
// saving into `saveDir`, with a fixed seed and frame time (seconds). Callers
// add what their run needs beyond that (a script, a new game, the probe).
inline app::Options HeadlessGame(const std::filesystem::path& saveDir, uint64_t seed, double dt) {
  app::Options o;
  o.headless = true;
  o.dataDir = FROSTBOUND_DATA_DIR;
  o.saveDir = saveDir;
  o.seed = seed;
  o.dt = dt;
  return o;
}

// One line of an input script: `{"t": t, <rest>}`.
inline std::string ScriptLine(double t, const std::string& rest) {
  return "{\"t\": " + std::to_string(t) + ", " + rest + "}\n";
}

// A new game's headless run that follows `script` (written into `folder` as
// `<name>.jsonl`) and writes its state file there (`<name>.json`), with the
// internet check's probe left unanswered.
inline app::Options ScriptedNewGame(const std::filesystem::path& folder, const std::string& name,
                                    const std::string& script, uint64_t seed, double dt) {
  app::Options o = HeadlessGame(folder / "save", seed, dt);
  o.newGame = true;
  o.script = folder / (name + ".jsonl");
  std::ofstream(o.script, std::ios::binary) << script;
  o.stateOut = folder / (name + ".json");
  o.internetProbe = kUnansweredProbeUrl;
  return o;
}

// A key pressed at `t` and released a tenth of a second later.
inline std::string ScriptKey(double t, const std::string& key) {
  return ScriptLine(t, "\"type\": \"key_down\", \"key\": \"" + key + "\"") +
         ScriptLine(t + 0.1, "\"type\": \"key_up\", \"key\": \"" + key + "\"");
}
// A finger event of `type` ("tap", "touch_down", ...) on the widget at `widget`'s path.
inline std::string ScriptTouch(double t, const std::string& type, const std::string& widget) {
  return ScriptLine(t, "\"type\": \"" + type + "\", \"widget\": \"" + widget + "\"");
}

// A headless run of `minutes` game minutes in `saveDir` that follows `script` (written beside
// the save folder), saves on exit and hands back its end state; what it wrote on the error
// stream goes to `errors`.
inline app::GameState RunScriptedGame(const std::filesystem::path& saveDir, const std::string& script,
                                      bool newGame, long long minutes, uint64_t seed, double dt,
                                      std::string* errors) {
  const auto file = saveDir.parent_path() / "script.jsonl";
  std::ofstream(file, std::ios::binary) << script;
  app::Options o = HeadlessGame(saveDir, seed, dt);
  o.internetProbe = kUnansweredProbeUrl;
  o.newGame = newGame;
  o.minutes = minutes;
  o.script = file;
  o.saveOnExit = true;
  std::ostringstream out, err;
  app::GameApp game(o, out, err);
  EXPECT_TRUE(game.Start()) << err.str();
  while (game.Step()) {
  }
  game.Finish();
  EXPECT_EQ(game.ExitCode(), 0) << err.str();
  *errors = err.str();
  return game.FinalState();
}

// Steps `game` (frames of `dt`) until `seconds` of the game scene have run;
// false once the run has ended.
inline bool RunTo(app::GameApp& game, double seconds, double dt) {
  while (game.GameSceneFrames() < std::llround(seconds / dt)) {
    if (!game.Step()) return false;
  }
  return true;
}

}  // namespace testsupport
