/*
 * Checks an analytics event before it reaches the concrete service: LogEvent refuses malformed
 * events with a logged error and passes the rest to Record, which therefore sees only named events
 * with uniquely named parameters.
 */
#include "engine/services/AppAnalyticsService.h"

#include <set>

#include "engine/core/Log.h"

namespace engine {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired:
      return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "?";
}

void AppAnalyticsService::LogEvent(std::string_view name,
                                   std::vector<AnalyticsParameter> parameters) {
  if (name.empty()) {
    Log::Error("Analytics: an event without a name was dropped");
    return;
  }
  // The views point into the parameters' own names, so the set must not be read once the vector is
  // moved below.
  std::set<std::string_view> seen;
  for (const AnalyticsParameter& p : parameters) {
    // insert reports false for a repeat: with "level" given twice, the second one drops the whole
    // event, not just that parameter.
    if (p.name.empty() || !seen.insert(p.name).second) {
      Log::Error("Analytics: event \"" + std::string(name) +
                 "\" was dropped: a parameter has no name or its name is used twice");
      return;
    }
  }
  Record(AppAnalyticsEvent{std::string(name), std::move(parameters)});
}

}  // namespace engine
