#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
};

// The engine's logger. Messages are UTF-8. When the logger is switched off
// nothing is printed on the console, but warnings and errors still go to the
// log file, and every capture still records what was logged, so tests can
// check a message the player never sees.
class Log {
 public:
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  static void SetEnabled(bool enabled);
  static bool Enabled();

  // Printed lines also go to this file while it is set (empty: none); it is
  // appended to only when it is a regular file (never a FIFO, never through a
  // link), else the reason is printed and nothing is logged to it.
  static void SetFile(const std::string& path);

  static const char* LevelName(LogLevel level);
};

// Records every message logged while it lives (thread-safe); captures nest.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const;
  // Entries of one level whose message contains `part`.
  int Count(LogLevel level, std::string_view part = {}) const;
  bool Contains(LogLevel level, std::string_view part) const { return Count(level, part) > 0; }
  void Clear();

 private:
  friend class Log;
  void Add(const LogEntry& entry);
  std::vector<LogEntry> entries_;
};

}  // namespace engine
