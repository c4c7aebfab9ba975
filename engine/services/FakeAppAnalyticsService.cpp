/*
 * Stands in for an analytics SDK by keeping events in a list and answering each dependency check
 * through a posted task, with an optional worker thread doing the posting.
 */
#include "engine/services/FakeAppAnalyticsService.h"

namespace engine {

FakeAppAnalyticsService::FakeAppAnalyticsService(MainThreadPoster poster)
    : AppAnalyticsService(std::move(poster)) {}

FakeAppAnalyticsService::~FakeAppAnalyticsService() {
  // A running worker still posts through `this`.
  workers_.JoinAll();
}

const AppAnalyticsEvent* FakeAppAnalyticsService::Last(std::string_view name) const {
  // Searches from the newest event back. The pointer is good only until events_ next changes.
  for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
    if (it->name == name) return &*it;
  }
  return nullptr;
}

void FakeAppAnalyticsService::CheckAndFixDependenciesAsync(Continuation continuation) {
  ++checks_;
  // Copied now, so a later SetDependencyStatus does not alter a check under way.
  const DependencyStatus status = status_;
  auto complete = [this, status, continuation = std::move(continuation)] {
    // The app is created once, before the continuation runs, so DefaultApp already works inside
    // it.
    if (status == DependencyStatus::Available && app_ == nullptr) {
      app_ = std::make_shared<const AnalyticsApp>(AnalyticsApp{"fake"});
    }
    if (continuation) continuation(status);
  };
  if (!fromWorker_) {
    PostToMainThread(std::move(complete));
    return;
  }
  workers_.Run(
      [this, complete = std::move(complete)]() mutable { PostToMainThread(std::move(complete)); });
}

}  // namespace engine
