/*
 * Checks a link, remembers it if accepted, and hands it to the system opener when that is switched
 * on.
 */
#include "engine/services/DesktopLinkOpenerService.h"

#include "engine/core/Log.h"
#include "engine/services/Url.h"

namespace engine {

DesktopLinkOpenerService::DesktopLinkOpenerService(MainThreadPoster poster, bool handToSystem,
                                                   Launcher launcher)
    : LinkOpenerService(std::move(poster)),
      handToSystem_(handToSystem),
      launcher_(std::move(launcher)) {}

bool DesktopLinkOpenerService::OpenUrl(std::string_view link) {
  // The link is not echoed into the log: it may be long or carry text the
  // player typed.
  const std::string refusal = url::OpenableError(link);
  if (!refusal.empty()) {
    Log::Error("A link was not opened: " + refusal);
    return false;
  }
  // Remembered before any launch, so the list also holds links that were not handed over or whose
  // opener failed. The 33rd link pushes out the oldest.
  opened_.emplace_back(link);
  if (opened_.size() > kRemembered) opened_.pop_front();
  if (!handToSystem_) return true;
  const std::vector<std::string> argv{kOpener, std::string(link)};
  std::string error;
  const bool started = launcher_ ? launcher_(argv, &error) : processes_.Launch(argv, &error);
  if (!started) Log::Error("The system link opener could not be started: " + error);
  // True means the opener started, not that the page was shown.
  return started;
}

}  // namespace engine
