#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace engine {

// Starts helper programs without a shell and without waiting for them:
// argv[0] is looked up in PATH, every argument reaches the program as it is.
// Ended children are collected by Reap (call it now and then) and when the
// launcher goes.
//
// Errors: run time: Launch gives false with `error`.
class ProcessLauncher {
 public:
  ProcessLauncher() = default;
  ~ProcessLauncher();
  ProcessLauncher(const ProcessLauncher&) = delete;
  ProcessLauncher& operator=(const ProcessLauncher&) = delete;

  bool Launch(const std::vector<std::string>& argv, std::string* error = nullptr);
  // Collects the children that have ended; returns how many.
  int Reap();
  size_t Running() const { return children_.size(); }

 private:
  std::vector<pid_t> children_;
};

}  // namespace engine
