/*
 * Appends JSON values to a file, one per line, opening it on the first Append and keeping it open
 * between calls. A failure closes the file, so the next Append tries from the start, folder
 * included. The mutex covers the file handle and the failure flag, which Open and Fail use while
 * Append holds it.
 */
#include "engine/services/JsonLinesFile.h"

#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/core/Log.h"

namespace engine {

JsonLinesFile::JsonLinesFile(std::filesystem::path path) : path_(std::move(path)) {}

JsonLinesFile::~JsonLinesFile() {
  if (file_ != nullptr) std::fclose(file_);
}

bool JsonLinesFile::CanAppend(const std::filesystem::path& path, std::string* error) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  // An existing folder is not an error, so the error code is tested rather than the return value.
  if (ec) {
    if (error)
      *error = "cannot make the folder " + path.parent_path().string() + ": " + ec.message();
    return false;
  }
  // Append mode creates a missing file and leaves existing content alone.
  std::FILE* f = std::fopen(path.c_str(), "a");
  if (f == nullptr) {
    if (error) *error = "cannot open " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  std::fclose(f);
  return true;
}

std::string JsonLinesFile::UtcTimestamp(std::chrono::system_clock::time_point time) {
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
  std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  long millis = static_cast<long>(ms % 1000);
  // Division truncates toward zero, so times before 1970 need a borrow: -1 ms gives 0 s and -1 ms,
  // which becomes -1 s and 999 ms, printed as 1969-12-31T23:59:59.999Z.
  if (millis < 0) {
    millis += 1000;
    seconds -= 1;
  }
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03ldZ", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
  return buffer;
}

void JsonLinesFile::Fail(const std::string& why) {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  // Logs only the first of a run of failures; a successful Append clears the flag.
  if (!failing_) Log::Error("Cannot write " + path_.string() + ": " + why);
  failing_ = true;
}

bool JsonLinesFile::Open() {
  if (file_ != nullptr) return true;
  std::string error;
  if (!CanAppend(path_, &error)) {
    Fail(error);
    return false;
  }
  file_ = std::fopen(path_.c_str(), "a");
  if (file_ == nullptr) {
    Fail(std::strerror(errno));
    return false;
  }
  return true;
}

bool JsonLinesFile::Append(const nlohmann::ordered_json& line) {
  // Invalid UTF-8 in a string is replaced rather than failing the line.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // The dump is compact and escapes line breaks inside strings, so this is the line's only
  // newline.
  text.push_back('\n');
  std::lock_guard lock(mutex_);
  if (!Open()) return false;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) {
    // The error text is built before Fail closes the file, since fclose may change errno.
    Fail(std::strerror(errno));
    return false;
  }
  failing_ = false;
  return true;
}

}  // namespace engine
