#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/services/AppAnalyticsService.h"
#include "engine/services/BackgroundTasks.h"
#include "engine/services/JsonLinesFile.h"

namespace engine {

// The app analytics SDK on desktop: every event becomes one JSON Lines entry
// in a file of the application's data folder,
//   {"at":"<UTC time>","event":"<name>","params":{"<name>":<value>,...}}
// with the parameters in the order given, integers as JSON integers, floats
// as JSON numbers with a fraction or exponent, strings as strings (a float
// that is not finite is written as null). The dependency check runs on a
// worker thread: it is Available when the file can be appended to.
//
// Errors: run time: what cannot be recorded is logged as a warning.
class DesktopAppAnalyticsService : public AppAnalyticsService {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  static constexpr const char* kFileName = "app-analytics.jsonl";

  DesktopAppAnalyticsService(MainThreadPoster poster, std::filesystem::path eventsFile,
                             std::string appId, Clock clock = {});
  ~DesktopAppAnalyticsService() override;

  void CheckAndFixDependenciesAsync(Continuation continuation) override;
  std::shared_ptr<const AnalyticsApp> DefaultApp() const override { return app_; }
  const std::filesystem::path& EventsFile() const { return file_.Path(); }

 protected:
  void Record(const AppAnalyticsEvent& event) override;

 private:
  JsonLinesFile file_;
  std::string appId_;
  Clock clock_;
  std::shared_ptr<const AnalyticsApp> app_;
  BackgroundTasks checks_;
};

}  // namespace engine
