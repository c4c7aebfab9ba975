// The game executable. Without a window (the only way so far, and always with
// --headless) it runs frames at a fixed frame time; see app/GameApp.h.
#include <iostream>
#include <string>
#include <vector>

#include "app/GameApp.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return app::RunGame(args, std::cout, std::cerr);
}
