#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/window/Window.h"

namespace engine {
namespace {

// SDL's dummy video driver: a display without any OpenGL, as on a machine
// without a GPU driver or a server with a fake display.
TEST(DesktopWindowTest, WithoutOpenGlTheWindowSaysSoInsteadOfFailingLater) {
  const char* before = std::getenv("SDL_VIDEODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  {
    Window window;
    std::string error;
    EXPECT_FALSE(window.Open(WindowSettings{}, error));
    EXPECT_FALSE(window.IsOpen());
    EXPECT_FALSE(error.empty());
  }
  if (before) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(DesktopWindowTest, WithoutADisplaySdlsOffScreenFallbackIsNoDisplay) {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const std::string savedDisplay = display ? display : "";
  const std::string savedWayland = wayland ? wayland : "";
  const std::string savedDriver = driver ? driver : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  std::string found;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    found = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  // A machine whose console SDL can drive (kmsdrm) has a display after all.
  const bool skip = !found.empty() && found != "offscreen" && found != "dummy";
  if (!skip) {
    EXPECT_FALSE(Window::DisplayAvailable());
    Window window;
    std::string error;
    EXPECT_FALSE(window.Open(WindowSettings{}, error));
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
  }
  if (display) setenv("DISPLAY", savedDisplay.c_str(), 1);
  if (skip) GTEST_SKIP() << "SDL drives a display here without X: " << found;
  if (wayland) setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
  if (driver) setenv("SDL_VIDEODRIVER", savedDriver.c_str(), 1);
}

}  // namespace
}  // namespace engine
