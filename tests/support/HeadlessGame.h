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
#include "engine/math/Math.h"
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

// A "place" line at `t`: the body centre at `body` (metres), the view from
// the eye (0.7 m above it) onto `target`.
inline std::string ScriptLook(double t, const engine::Vec3& body, const engine::Vec3& target) {
  const engine::Vec3 eye = body + engine::Vec3(0.0f, 0.7f, 0.0f);
  const engine::Vec3 d = target - eye;
  const double yaw = std::atan2(d.x, d.z) * 180.0 / engine::math::kPi;
  const double pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 180.0 / engine::math::kPi;
  std::ostringstream line;
  line << "\"type\": \"place\", \"position\": [" << body.x << ", " << body.y << ", " << body.z
       << "], \"yaw\": " << yaw << ", \"pitch\": " << pitch;
  return ScriptLine(t, line.str());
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

// The whole run of `options` to its end, its end state (a failure to start or a non-zero exit
// fails the test); what it wrote on the error stream goes to `errors` when given.
inline app::GameState RunGameToEnd(const app::Options& options, std::string* errors = nullptr) {
  std::ostringstream out, err;
  app::GameApp game(options, out, err);
  EXPECT_TRUE(game.Start()) << err.str();
  while (game.Step()) {
  }
  game.Finish();
  EXPECT_EQ(game.ExitCode(), 0) << err.str();
  if (errors != nullptr) *errors = err.str();
  return game.FinalState();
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
  return RunGameToEnd(o, errors);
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
