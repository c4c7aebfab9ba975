#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The largest data file, script or settings file read.
inline constexpr size_t kMaxTextFileBytes = 64u << 20;

// The whole content of a file. Throws std::runtime_error naming `what` and the
// path when the file cannot be read or is not a regular file (a folder, a FIFO,
// a device; a FIFO is never waited on), or holds more than `maxBytes`.
std::string ReadTextFile(const std::string& path, std::string_view what,
                         size_t maxBytes = kMaxTextFileBytes);

// A data file: as ReadTextFile, and never through a symbolic link. False with
// `error` ("cannot be read", "is not a regular file", ...) on failure.
bool ReadDataFile(const std::filesystem::path& path, std::string& out, std::string& error,
                  size_t maxBytes = kMaxTextFileBytes);

}  // namespace engine
