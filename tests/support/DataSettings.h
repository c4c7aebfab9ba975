#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/BuildSettings.h"

namespace testsupport {

// The build settings of the game's data folder (data/build-settings.json).
inline const engine::BuildSettings& DataBuildSettings() {
  static const engine::BuildSettings settings = [] {
    std::vector<std::string> errors;
    auto s = engine::BuildSettings::Load(
        std::string(FROSTBOUND_DATA_DIR) + "/" + engine::BuildSettings::kFileName, &errors);
    if (!s) {
      throw std::runtime_error("data/build-settings.json: " +
                               (errors.empty() ? std::string() : errors.front()));
    }
    return *s;
  }();
  return settings;
}

// An address on this machine where nothing answers (the discard port): runs
// of the game in tests and benchmarks point the internet check's probe at it
// (--internet-probe), so they never fetch the build's public page.
inline constexpr const char* kUnansweredProbeUrl = "http://127.0.0.1:9/";

// The password the game's save records are written with.
inline const std::string& GameSavePassword() { return DataBuildSettings().savePassword; }

}  // namespace testsupport
