#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::atomic<bool> enabled{true};
  std::vector<LogCapture*> captures;
  std::ofstream file;
};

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
  if (!state.captures.empty()) {
    LogEntry entry{level, std::string(message)};
    for (LogCapture* capture : state.captures) capture->Add(entry);
  }
  if (!state.enabled.load(std::memory_order_relaxed)) return;
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
               message.data());
  if (state.file.is_open()) {
    state.file << '[' << LevelName(level) << "] " << message << '\n';
    state.file.flush();
  }
}

void Log::SetEnabled(bool enabled) { State().enabled.store(enabled); }
bool Log::Enabled() { return State().enabled.load(); }

void Log::SetFile(const std::string& path) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.file.is_open()) state.file.close();
  if (!path.empty()) state.file.open(path, std::ios::app);
}

LogCapture::LogCapture() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.captures.push_back(this);
}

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
