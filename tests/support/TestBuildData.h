#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/DataSettings.h"

namespace testsupport {

// A copy of the game's data under `folder` whose boot scene starts the test
// build type (the shipped data starts the release one); its path.
inline std::filesystem::path TestBuildData(const std::filesystem::path& folder) {
  const std::filesystem::path copy = folder / "test-build-data";
  std::filesystem::copy(FROSTBOUND_DATA_DIR, copy, std::filesystem::copy_options::recursive);
  const std::filesystem::path boot = copy / "scenes" / "Boot.json";
  std::stringstream text;
  text << std::ifstream(boot).rdbuf();
  std::string scene = text.str();
  const std::string release = "\"_buildType\": \"Release\"";
  const size_t at = scene.find(release);
  EXPECT_NE(at, std::string::npos) << "the boot scene names no release build type";
  if (at != std::string::npos) scene.replace(at, release.size(), "\"_buildType\": \"Test\"");
  std::ofstream(boot, std::ios::binary | std::ios::trunc) << scene;
  return copy;
}

}  // namespace testsupport
