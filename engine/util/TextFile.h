#pragma once

#include <string>
#include <string_view>

namespace engine {

// The whole content of a file. Throws std::runtime_error naming `what` and the
// path when the file cannot be read.
std::string ReadTextFile(const std::string& path, std::string_view what);

}  // namespace engine
