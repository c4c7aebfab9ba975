/*
 * Spawns children and keeps their pids in children_ until Reap finds them ended; neither launching
 * nor reaping blocks on a child.
 */
#include "engine/services/ProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

extern char** environ;

namespace engine {

// Children still running at this point are left running and not waited for.
ProcessLauncher::~ProcessLauncher() {
  Reap();
}

bool ProcessLauncher::Launch(const std::vector<std::string>& argv, std::string* error) {
  if (argv.empty() || argv.front().empty()) {
    if (error) *error = "no program to start";
    return false;
  }
  // The array borrows its strings from argv, which outlives the call, and must end with a null
  // pointer.
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int rc = ::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  // posix_spawnp returns the error number itself, so the message uses rc and not errno.
  if (rc != 0) {
    if (error) *error = "cannot start " + argv.front() + ": " + std::strerror(rc);
    return false;
  }
  children_.push_back(pid);
  return true;
}

int ProcessLauncher::Reap() {
  int reaped = 0;
  std::erase_if(children_, [&](pid_t pid) {
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    // Ended (r == pid) or no longer ours to wait for (r < 0).
    if (r == 0) return false;
    ++reaped;
    return true;
  });
  return reaped;
}

}  // namespace engine
