#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/services/LinkOpenerService.h"
#include "engine/services/ProcessLauncher.h"

namespace engine {

// Links on desktop. An accepted link is remembered (the latest few) and, when
// handing to the system is on (interactive runs), given to the desktop's
// opener, xdg-open, as its single argument - never through a shell, so
// nothing in the link can act as a command. Headless runs keep it off.
//
// Errors: run time: a refused link, or an opener that cannot start, logs an error and opens
// nothing.
class DesktopLinkOpenerService : public LinkOpenerService {
 public:
  using Launcher = std::function<bool(const std::vector<std::string>& argv, std::string* error)>;
  static constexpr const char* kOpener = "xdg-open";
  static constexpr size_t kRemembered = 32;

  // `launcher` replaces the process launcher (tests).
  DesktopLinkOpenerService(MainThreadPoster poster, bool handToSystem, Launcher launcher = {});

  bool OpenUrl(std::string_view link) override;
  void SetHandToSystem(bool handToSystem) { handToSystem_ = handToSystem; }
  bool HandsToSystem() const { return handToSystem_; }
  // Accepted links, oldest first.
  const std::deque<std::string>& Opened() const { return opened_; }
  void OnFrame(float realSeconds) override { processes_.Reap(); }

 private:
  bool handToSystem_;
  Launcher launcher_;
  ProcessLauncher processes_;
  std::deque<std::string> opened_;
};

}  // namespace engine
