/*
 * Checks on a worker thread whether events can be recorded, and turns each event into one JSON
 * line for the events file. The check's outcome is posted back to the main thread, where the app
 * object is created and the continuation runs.
 */
#include "engine/services/DesktopAppAnalyticsService.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

DesktopAppAnalyticsService::DesktopAppAnalyticsService(MainThreadPoster poster,
                                                       std::filesystem::path eventsFile,
                                                       std::string appId, Clock clock)
    : AppAnalyticsService(std::move(poster)),
      file_(std::move(eventsFile)),
      appId_(std::move(appId)),
      clock_(clock ? std::move(clock) : Clock(&std::chrono::system_clock::now)) {}

DesktopAppAnalyticsService::~DesktopAppAnalyticsService() {
  // Running checks use the file, the application id and the poster through `this`, so they must
  // end before those members go.
  checks_.JoinAll();
}

void DesktopAppAnalyticsService::CheckAndFixDependenciesAsync(Continuation continuation) {
  checks_.Run([this, continuation = std::move(continuation)]() mutable {
    DependencyStatus status = DependencyStatus::Available;
    std::string error;
    if (appId_.empty()) {
      status = DependencyStatus::UnavailableInvalid;
      error = "no application id is set";
    } else if (!JsonLinesFile::CanAppend(file_.Path(), &error)) {
      status = DependencyStatus::UnavailablePermission;
    }
    if (!error.empty()) Log::Warning("App analytics dependency check: " + error);
    PostToMainThread([this, status, continuation = std::move(continuation)] {
      // app_ is written here, not on the worker, so DefaultApp needs no lock on the main thread.
      // It stays null until a check succeeds, and later checks keep the same object.
      if (status == DependencyStatus::Available && app_ == nullptr) {
        app_ = std::make_shared<const AnalyticsApp>(AnalyticsApp{appId_});
      }
      if (continuation) continuation(status);
    });
  });
}

void DesktopAppAnalyticsService::Record(const AppAnalyticsEvent& event) {
  // Starts as an object so that an event without parameters gets {} and not null. A repeated
  // parameter name keeps its first position but takes the last value.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const AnalyticsParameter& p : event.parameters) {
    if (p.IsInteger()) {
      params[p.name] = p.Integer();
    } else if (p.IsFloat()) {
      if (!std::isfinite(p.Float())) {
        Log::Warning("App analytics: parameter \"" + p.name + "\" of \"" + event.name +
                     "\" is not a finite number; written as null");
      }
      params[p.name] = p.Float();
    } else {
      params[p.name] = p.String();
    }
  }
  nlohmann::ordered_json line;
  line["at"] = JsonLinesFile::UtcTimestamp(clock_());
  line["event"] = event.name;
  line["params"] = std::move(params);
  file_.Append(line);
}

}  // namespace engine
