#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/AnalyticsParameter.h"
#include "engine/services/Service.h"

namespace engine {

// The result of the app analytics SDK's dependency check.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther
};
const char* DependencyStatusName(DependencyStatus status);

// The SDK's default application instance, handed out once the dependency
// check found everything available.
struct AnalyticsApp {
  std::string appId;
};

struct AppAnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters;
};

// Sink for the app-level analytics log: each event is a name plus typed
// parameters (the desktop build appends them to a JSON Lines file).
//
// Errors: run time: a malformed event is dropped with an error logged.
class AppAnalyticsService : public Service {
 public:
  using Continuation = std::function<void(DependencyStatus)>;
  using Service::Service;

  // Checks (and where it can, fixes) what the SDK needs. The check runs in
  // the background; `continuation` runs on the main thread when it is done.
  virtual void CheckAndFixDependenciesAsync(Continuation continuation) = 0;
  // The default application, or null until a check reported Available.
  virtual std::shared_ptr<const AnalyticsApp> DefaultApp() const = 0;

  // Logs one event; parameters keep their order. An event without a name, or
  // with a parameter that has no name or a name used twice, is refused with
  // an error.
  void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters = {});

 protected:
  virtual void Record(const AppAnalyticsEvent& event) = 0;
};

}  // namespace engine
