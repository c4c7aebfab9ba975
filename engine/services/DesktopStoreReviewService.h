#pragma once

#include "engine/services/StoreReviewService.h"

namespace engine {

// Desktop has no store: a review-flow request fails (on the next frame), so
// callers end their review routine quietly.
class DesktopStoreReviewService : public StoreReviewService {
 public:
  using StoreReviewService::StoreReviewService;
  static constexpr const char* kUnavailable =
      "the store's in-app review is not available on desktop";

  OperationPtr<ReviewInfo> RequestReviewFlow() override {
    return FailLater<ReviewInfo>(kUnavailable);
  }
  OperationPtr<std::monostate> LaunchReviewFlow(const ReviewInfo& info) override {
    return FailLater<std::monostate>(kUnavailable);
  }
};

}  // namespace engine
