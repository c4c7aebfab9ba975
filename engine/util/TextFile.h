#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The largest data file, script or settings file read.
inline constexpr size_t kMaxTextFileBytes = 64u << 20;

// The whole content of a file into `out`. Errors: run time: a file that
// cannot be read, is not a regular file (a folder, a FIFO, a device; a FIFO is
// never waited on) or holds more than `maxBytes` gives false, with `error`
// naming `what` and the path, for the caller to report.
bool ReadTextFile(const std::string& path, std::string_view what, std::string& out,
                  std::string& error, size_t maxBytes = kMaxTextFileBytes);

// A data file: as ReadTextFile, and never through a symbolic link. False with
// `error` ("cannot be read", "is not a regular file", ...) on failure.
bool ReadDataFile(const std::filesystem::path& path, std::string& out, std::string& error,
                  size_t maxBytes = kMaxTextFileBytes);

}  // namespace engine
