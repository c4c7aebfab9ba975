/*
 * Sends each message to the live captures, the console and an optional file, all under one
 * process-wide mutex. Captures register themselves on construction and leave on destruction, and
 * their entries are guarded by that same mutex. It is not recursive, so code holding it must not
 * log through Log.
 */
#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  // Atomic because SetEnabled and Enabled use it without taking the mutex.
  std::atomic<bool> enabled{true};
  std::vector<LogCapture*> captures;
  std::FILE* file = nullptr;
};

// Opens the log file for appending, only when it is a regular file (or new): a FIFO would
// block every message, a link could point anywhere.
std::FILE* OpenLogFile(const std::string& path) {
  // O_NONBLOCK makes opening a FIFO that has no reader fail at once instead of waiting, and
  // O_NOFOLLOW refuses a path whose last part is a link.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  struct stat info {};
  // Checks the opened descriptor, not the path, so the file examined is the one that will be
  // written.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, O_WRONLY | O_APPEND);
  std::FILE* file = ::fdopen(fd, "a");
  // fdopen takes over the descriptor only when it succeeds; otherwise it must be closed here.
  if (file == nullptr) ::close(fd);
  return file;
}

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // Done before the enabled flag is looked at, so captures also see messages the console does not
  // print.
  if (!state.captures.empty()) {
    LogEntry entry{level, std::string(message)};
    for (LogCapture* capture : state.captures) capture->Add(entry);
  }
  // Switched off, the logger keeps the console quiet, but warnings and errors still reach
  // the log file.
  const bool enabled = state.enabled.load(std::memory_order_relaxed);
  if (enabled) {
    // A string_view need not end in a null character, so the length is passed along with the
    // pointer.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                 message.data());
  }
  if (state.file != nullptr && (enabled || level != LogLevel::Info)) {
    std::fprintf(state.file, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                 message.data());
    std::fflush(state.file);
  }
}

void Log::SetEnabled(bool enabled) { State().enabled.store(enabled); }
bool Log::Enabled() { return State().enabled.load(); }

void Log::SetFile(const std::string& path) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // The previous file is closed first, so a path that cannot be opened leaves no log file at all.
  if (state.file != nullptr) std::fclose(state.file);
  state.file = path.empty() ? nullptr : OpenLogFile(path);
  if (!path.empty() && state.file == nullptr) {
    // Printed directly because Log::Error would lock the mutex already held here.
    std::fprintf(stderr, "[error] the log file %s cannot be written (it must be a regular file); "
                         "nothing is logged to it\n", path.c_str());
  }
}

LogCapture::LogCapture() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.captures.push_back(this);
}

// Waits for a Write in progress and unregisters before entries_ is destroyed, so no message is
// added to a dead capture.
LogCapture::~LogCapture() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  std::erase(state.captures, this);
}

void LogCapture::Add(const LogEntry& entry) { entries_.push_back(entry); }

std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(State().mutex);
  return entries_;
}

int LogCapture::Count(LogLevel level, std::string_view part) const {
  std::lock_guard lock(State().mutex);
  int n = 0;
  for (const LogEntry& e : entries_) {
    if (e.level == level && e.message.find(part) != std::string::npos) ++n;
  }
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(State().mutex);
  entries_.clear();
}

}  // namespace engine
