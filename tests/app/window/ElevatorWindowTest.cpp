// The lookout elevator in a real window under Xvfb: the player on the
// elevator's platform presses its panel with E and, riding up, sees the
// panel's lamp lit green before him. Without xvfb-run the test is skipped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/DataSettings.h"
#include "tests/support/Picture.h"
#include "tests/support/TempFolder.h"

namespace {

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A new game in the window on `data`, following `script`, shot at `at` seconds; the picture
// and the state file at the end, or false (with the log) when the run failed.
testing::AssertionResult Shoot(const testsupport::TempFolder& folder, const std::filesystem::path& data,
                               const std::string& name, const std::string& script, double at,
                               testsupport::Picture& shot, nlohmann::json& state) {
  const std::filesystem::path lines = folder / (name + ".jsonl");
  std::ofstream(lines) << script;
  const std::filesystem::path png = folder / (name + ".png");
  const std::filesystem::path end = folder / (name + ".json");
  const std::filesystem::path log = folder / (name + ".txt");
  const std::string command = testsupport::UnderXvfb(
      "'" + std::string(FROSTBOUND_GAME) + "' --data '" + data.string() + "' --save-dir '" +
          (folder / name).string() + "' --internet-probe " + testsupport::kUnansweredProbeUrl +
          " --new-game --seed 5 --script '" + lines.string() + "' --screenshot-at " + std::to_string(at) + " '" +
          png.string() + "' --state-out '" + end.string() + "'",
      log.string());
  int status = 0;
  for (int attempt = 0; attempt < 3; ++attempt) {
    status = std::system(command.c_str());
    if (ReadText(log).find("only SDL's offscreen video driver started") == std::string::npos) break;
  }
  if (status != 0) return testing::AssertionFailure() << ReadText(log);
  std::string error;
  if (!shot.Load(png.string(), error)) return testing::AssertionFailure() << error;
  if (shot.width != 1280 || shot.height != 720) return testing::AssertionFailure() << "a picture of another size";
  state = nlohmann::json::parse(ReadText(end));
  return testing::AssertionSuccess();
}

TEST(ElevatorWindowTest, ThePressedPanelsLampShowsGreenWhileThePlatformRides) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  // On the platform before its panel, E from 2.5 s to 2.7 s; shot at 4 s, riding up.
  const std::string script =
      "{\"t\": 0.2, \"type\": \"place\", \"position\": [-64, 2.2, 68.4], \"yaw\": 280, \"pitch\": 26}\n"
      "{\"t\": 2.5, \"type\": \"key_down\", \"key\": \"E\"}\n"
      "{\"t\": 2.7, \"type\": \"key_up\", \"key\": \"E\"}\n";
  testsupport::Picture p;
  nlohmann::json end;
  ASSERT_TRUE(Shoot(folder, FROSTBOUND_DATA_DIR, "ride", script, 4.0, p, end));
  ASSERT_EQ(end["elevators"].size(), 1u);
  EXPECT_GT(end["elevators"][0]["value"].get<double>(), 0.1) << end["elevators"].dump();
  // The lit lamp, a green ball about 1.1 m ahead, in the middle of the view.
  auto lit = [](int r, int g, int b) { return g > 170 && g > r + 60 && g > b + 60; };
  EXPECT_GT(p.Count(440, 160, 840, 560, lit), 60);
}

}  // namespace
