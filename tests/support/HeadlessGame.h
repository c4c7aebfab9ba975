#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameApp.h"
#include "app/Options.h"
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

// Steps `game` (frames of `dt`) until `seconds` of the game scene have run;
// false once the run has ended.
inline bool RunTo(app::GameApp& game, double seconds, double dt) {
  while (game.GameSceneFrames() < std::llround(seconds / dt)) {
    if (!game.Step()) return false;
  }
  return true;
}

}  // namespace testsupport
