#pragma once

#include <cstdint>
#include <variant>

#include "engine/services/Service.h"
#include "engine/services/ServiceOperation.h"

namespace engine {

// What a review-flow request hands back, to launch the flow with.
struct ReviewInfo {
  uint64_t token = 0;
};

// Two-step in-app rating: ask for a review flow, then start it with what the
// first step returned. Each step reports back through its callback, always
// on the main thread.
class StoreReviewService : public Service {
 public:
  using Service::Service;

  virtual OperationPtr<ReviewInfo> RequestReviewFlow() = 0;
  virtual OperationPtr<std::monostate> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace engine
