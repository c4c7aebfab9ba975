/*
 * Moves RGBA pictures between memory and image files through stb, always four bytes to a pixel.
 */
#include "engine/window/Screenshot.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {

bool WritePng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba,
              std::string& error) {
  // Widening before multiplying avoids int overflow. A 2 by 3 picture needs exactly 24 bytes.
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    error = "the picture's size does not match its pixels";
    return false;
  }
  if (!stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4)) {
    error = "cannot write " + file;
    return false;
  }
  return true;
}

bool ReadImage(const std::string& file, int& width, int& height, std::vector<uint8_t>& rgba,
               std::string& error) {
  int channels = 0;
  // The flip flag is global to stb, so it is set before each load in case other code turned it on.
  stbi_set_flip_vertically_on_load(0);
  // The final 4 forces RGBA output whatever `channels` reports, which fixes the buffer size copied
  // below.
  unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
  if (pixels == nullptr) {
    error = "cannot read the image " + file;
    return false;
  }
  rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return true;
}

}  // namespace engine
