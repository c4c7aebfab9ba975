#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/window/WindowFrontEnd.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

TEST(WindowFrontEndTest, BadSettingsAreNamedBeforeAnyWindowOpens) {
  testsupport::TempFolder folder;
  std::filesystem::create_directories(folder / "window");
  std::ofstream(folder / "window/settings.json") << R"({"width": 0})";
  WindowFrontEnd front;
  std::string error;
  EXPECT_FALSE(front.Open(folder.Path(), error));
  EXPECT_NE(error.find("window settings"), std::string::npos) << error;
  EXPECT_FALSE(front.Open(folder / "missing", error));
  EXPECT_FALSE(error.empty());
}

TEST(WindowFrontEndTest, WithoutADisplayNothingRuns) {
  const char* before = std::getenv("SDL_VIDEODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  {
    WindowFrontEnd front;
    std::string error;
    EXPECT_FALSE(front.Open(FROSTBOUND_DATA_DIR, error));
    Engine engine;
    EXPECT_FALSE(front.Run(engine, WindowRunOptions{}, error));
    EXPECT_EQ(error, "the window is not open");
    EXPECT_EQ(engine.Clock().frameCount, 0);
  }
  if (before) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace engine
