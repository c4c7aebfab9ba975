/*
 * Checks what WindowFrontEnd does when no window can open, because of bad or missing settings or
 * because SDL runs on its dummy driver. DummyVideo has to exist before Open is called, as SDL
 * takes the driver's name from the environment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/window/WindowFrontEnd.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// SDL's dummy video driver for the test's lifetime: no window ever opens.
class DummyVideo {
 public:
  DummyVideo() {
    const char* before = std::getenv("SDL_VIDEODRIVER");
    had_ = before != nullptr;
    if (had_) saved_ = before;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
  }
  ~DummyVideo() {
    if (had_) setenv("SDL_VIDEODRIVER", saved_.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
  }

 private:
  // Tells an unset variable from one set to an empty string, so that the destructor restores
  // either state.
  bool had_ = false;
  std::string saved_;
};

TEST(WindowFrontEndTest, BadSettingsAreNamedBeforeAnyWindowOpens) {
  testsupport::TempFolder folder;
  std::filesystem::create_directories(folder / "window");
  // A width of 0 is refused while the settings are read, so this test needs no video driver.
  std::ofstream(folder / "window/settings.json") << R"({"width": 0})";
  WindowFrontEnd front;
  std::string error;
  EXPECT_FALSE(front.Open(folder.Path(), error));
  EXPECT_NE(error.find("window settings"), std::string::npos) << error;
  EXPECT_FALSE(front.Open(folder / "missing", error));
  EXPECT_FALSE(error.empty());
}

TEST(WindowFrontEndTest, TheSettingsDecideHowOutlinesAndParticlesDraw) {
  testsupport::TempFolder folder;
  std::filesystem::create_directories(folder / "window");
  std::ofstream(folder / "window/settings.json")
      << R"({"outlineColor": "#FF0000", "outlineWidth": 0.2, "particleSize": 3})";
  DummyVideo dummy;
  WindowFrontEnd front;
  std::string error;
  EXPECT_FALSE(front.Open(folder.Path(), error));  // the settings load all the same
  WindowRunOptions options;
  options.maxFrames = 7;
  // The draw settings come from the file; the caller's other options, here maxFrames, pass through
  // unchanged.
  const WindowRunOptions drawn = front.WithDrawing(options);
  EXPECT_EQ(drawn.draw.outlineColor, Color(1, 0, 0));
  EXPECT_FLOAT_EQ(drawn.draw.outlineWidth, 0.2f);
  EXPECT_FLOAT_EQ(drawn.draw.particleSize, 3.0f);
  EXPECT_EQ(drawn.maxFrames, 7);
}

TEST(WindowFrontEndTest, WithoutADisplayNothingRuns) {
  DummyVideo dummy;
  {
    WindowFrontEnd front;
    std::string error;
    EXPECT_FALSE(front.Open(FROSTBOUND_DATA_DIR, error));
    Engine engine;
    EXPECT_FALSE(front.Run(engine, WindowRunOptions{}, error));
    // After a failed Open, Run refuses with this message, MakeRunner gives null and the engine has
    // not advanced a frame.
    EXPECT_EQ(error, "the window is not open");
    EXPECT_EQ(front.MakeRunner(engine), nullptr);
    EXPECT_EQ(engine.Clock().frameCount, 0);
  }
}

}  // namespace
}  // namespace engine
