#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/window/Screenshot.h"

namespace testsupport {

// A screenshot read back for checks on its pixels (rows from the top).
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  // False with `error` when the file cannot be read.
  bool Load(const std::string& file, std::string& error) {
    return engine::ReadImage(file, width, height, rgba, error);
  }
  const uint8_t* At(int x, int y) const {
    return &rgba[(static_cast<size_t>(y) * width + x) * 4];
  }
  // Pixels in a box (rows from the top) for which `test(r, g, b)` holds.
  template <class F>
  int Count(int x0, int y0, int x1, int y1, F test) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const uint8_t* p = At(x, y);
        if (test(p[0], p[1], p[2])) ++n;
      }
    }
    return n;
  }
};

// Whether a program is on the PATH.
inline bool HaveTool(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// The command that runs `program` (with its arguments, already quoted) on a
// virtual X display of 1280 x 720 with Mesa's software OpenGL, its output
// into `log`; leak checks are off in the child (the X and GL libraries keep
// memory to the end). The server does not reset when its last client leaves:
// the game's probe for a display is such a client, and on a busy machine the
// window's own connection right after it would meet a server still resetting.
// The display number search starts at a number of this process's own, so
// that runs started side by side (parallel tests) do not race for one.
inline std::string UnderXvfb(const std::string& program, const std::string& log) {
  static int runs = 0;
  const int display = 100 + (static_cast<int>(::getpid()) * 7 + 50 * runs++) % 30000;
  return "ASAN_OPTIONS=detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1 timeout 180 xvfb-run -a -n " +
         std::to_string(display) + " -s '-screen 0 1280x720x24 -noreset' " + program + " > '" + log +
         "' 2>&1";
}

}  // namespace testsupport
