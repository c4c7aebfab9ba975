#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/services/AppAnalyticsService.h"
#include "engine/services/BackgroundTasks.h"

namespace engine {

// The app analytics SDK for tests: records every event; the dependency check
// reports a scripted status, from a worker thread if asked (the continuation
// still runs on the main thread, at the start of a coming frame).
class FakeAppAnalyticsService : public AppAnalyticsService {
 public:
  explicit FakeAppAnalyticsService(MainThreadPoster poster);
  ~FakeAppAnalyticsService() override;

  void SetDependencyStatus(DependencyStatus status) { status_ = status; }
  void SetCheckFromWorkerThread(bool fromWorker) { fromWorker_ = fromWorker; }
  void WaitForChecks() { workers_.JoinAll(); }

  const std::vector<AppAnalyticsEvent>& Events() const { return events_; }
  // The last event of that name, or null.
  const AppAnalyticsEvent* Last(std::string_view name) const;
  int DependencyChecks() const { return checks_; }
  void Clear() { events_.clear(); }

  void CheckAndFixDependenciesAsync(Continuation continuation) override;
  std::shared_ptr<const AnalyticsApp> DefaultApp() const override { return app_; }

 protected:
  void Record(const AppAnalyticsEvent& event) override { events_.push_back(event); }

 private:
  DependencyStatus status_ = DependencyStatus::Available;
  bool fromWorker_ = false;
  int checks_ = 0;
  std::shared_ptr<const AnalyticsApp> app_;
  std::vector<AppAnalyticsEvent> events_;
  BackgroundTasks workers_;
};

}  // namespace engine
