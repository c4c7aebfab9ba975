#pragma once

#include <cstdint>
#include <filesystem>

#include "app/Options.h"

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

}  // namespace testsupport
