#pragma once

#include <string>

namespace engine {

// An image asset: a name, the image file it is drawn from, and its size in
// pixels. The pixels themselves are the window's business; headless code
// only needs the identity and the size. Authored as a "Texture" asset
// (TextureAsset) or made by a sprite of its own image.
struct Texture {
  std::string name;
  std::string file;  // empty for a texture made at run time
  int width = 0;
  int height = 0;
};

}  // namespace engine
