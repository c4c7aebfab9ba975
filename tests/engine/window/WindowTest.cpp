#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/window/Window.h"

namespace engine {
namespace {

// SDL's dummy video driver: a display without any OpenGL, as on a machine
// without a GPU driver or a server with a fake display.
TEST(WindowTest, WithoutOpenGlTheWindowSaysSoInsteadOfFailingLater) {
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
