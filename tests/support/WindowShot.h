#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/Picture.h"

namespace testsupport {

// Runs `command` (a game run built with UnderXvfb, its output into `log`); on a busy machine
// the virtual display now and then takes no clients yet when the game starts, and such a run
// is tried again, twice at most. Then reads the run's 1280 x 720 screenshot `png` into `shot`
// and its state file `stateFile` into `state`; a failure carries the run's log.
inline testing::AssertionResult ShootGameRun(const std::string& command, const std::filesystem::path& log,
                                             const std::filesystem::path& png,
                                             const std::filesystem::path& stateFile, Picture& shot,
                                             nlohmann::json& state) {
  const auto readText = [](const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  int status = 0;
  for (int attempt = 0; attempt < 3; ++attempt) {
    status = std::system(command.c_str());
    if (readText(log).find("only SDL's offscreen video driver started") == std::string::npos) break;
  }
  if (status != 0) return testing::AssertionFailure() << readText(log);
  std::string error;
  if (!shot.Load(png.string(), error)) return testing::AssertionFailure() << error;
  if (shot.width != 1280 || shot.height != 720) return testing::AssertionFailure() << "a picture of another size";
  state = nlohmann::json::parse(readText(stateFile));
  return testing::AssertionSuccess();
}

}  // namespace testsupport
