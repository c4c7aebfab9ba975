#pragma once

#include <string>

namespace engine {

// An image asset: a name and its size in pixels. The pixels themselves are
// the window's business; headless code only needs the identity and the size.
struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
};

}  // namespace engine
