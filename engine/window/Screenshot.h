#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Writes RGBA pixels (rows from the top) as a PNG file; false with `error`
// when the file cannot be written.
//
// Errors: run time: false with `error` for the caller to show.
bool WritePng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba,
              std::string& error);

// Reads a PNG (or any image stb reads) as RGBA rows from the top; false
// with `error` when it cannot.
bool ReadImage(const std::string& file, int& width, int& height, std::vector<uint8_t>& rgba,
               std::string& error);

}  // namespace engine
