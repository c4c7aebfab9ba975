// The game executable: in a window when there is a display, headless (frames
// at a fixed frame time) without one or with --headless; see app/GameApp.h.
#include <iostream>
#include <string>
#include <vector>

#include "app/GameApp.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return app::RunGame(args, std::cout, std::cerr);
}
