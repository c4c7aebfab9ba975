#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// An append-only JSON Lines file: one compact JSON object per line, each line
// flushed as it is written, so a crash loses at most the line being written.
// The folder is made when missing. Failures are logged (once until the next
// success) and reported by the return value.
//
// Errors: run time (false and a log line, as above).
class JsonLinesFile {
 public:
  explicit JsonLinesFile(std::filesystem::path path);
  ~JsonLinesFile();
  JsonLinesFile(const JsonLinesFile&) = delete;
  JsonLinesFile& operator=(const JsonLinesFile&) = delete;

  bool Append(const nlohmann::ordered_json& line);
  const std::filesystem::path& Path() const { return path_; }

  // Whether a line could be appended at `path` (folder made, file opened for
  // appending); nothing is written. Thread-safe.
  static bool CanAppend(const std::filesystem::path& path, std::string* error);
  // "2024-05-01T12:34:56.789Z".
  static std::string UtcTimestamp(std::chrono::system_clock::time_point time);

 private:
  bool Open();
  void Fail(const std::string& why);

  std::filesystem::path path_;
  std::mutex mutex_;
  std::FILE* file_ = nullptr;
  bool failing_ = false;
};

}  // namespace engine
