#pragma once

#include <vector>

#include "engine/services/FakeOperationScript.h"
#include "engine/services/StoreReviewService.h"

namespace engine {

// The store review for tests: scripted request and launch outcomes (each
// completes on the next frame, or is held until resolved); launches are
// recorded with the review information they were given.
class FakeStoreReviewService : public StoreReviewService {
 public:
  using StoreReviewService::StoreReviewService;

  FakeOperationScript<ReviewInfo>& RequestScript() { return request_; }
  FakeOperationScript<std::monostate>& LaunchScript() { return launch_; }
  bool ResolveRequest(FakeOperationScript<ReviewInfo>::Step step) {
    return request_.Resolve(PostFunction(), std::move(step));
  }
  bool ResolveLaunch(FakeOperationScript<std::monostate>::Step step) {
    return launch_.Resolve(PostFunction(), std::move(step));
  }
  int Requests() const { return request_.Started(); }
  const std::vector<ReviewInfo>& Launches() const { return launches_; }

  OperationPtr<ReviewInfo> RequestReviewFlow() override { return request_.Start(PostFunction()); }
  OperationPtr<std::monostate> LaunchReviewFlow(const ReviewInfo& info) override {
    launches_.push_back(info);
    return launch_.Start(PostFunction());
  }

 private:
  FakeOperationScript<ReviewInfo> request_;
  FakeOperationScript<std::monostate> launch_;
  std::vector<ReviewInfo> launches_;
};

}  // namespace engine
