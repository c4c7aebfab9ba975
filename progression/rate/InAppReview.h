#pragma once

#include <optional>

#include "engine/runtime/Routine.h"
#include "engine/services/StoreReviewService.h"

// The store's in-app review flow as the rate prompt and the about window run
// it: ask the review service for a flow, and when it hands one back launch it
// and forget what it gave once the flow is over. A failed request or launch
// ends the flow quietly; without a review service nothing is asked.
class InAppReview {
 public:
  // The routine of one flow (started by the owning component, which keeps
  // this object alive while it runs).
  engine::Routine RequestReviews();

  // Flows asked for and flows launched in this run.
  int Requests() const { return requests_; }
  int Launches() const { return launches_; }
  bool IsRunning() const { return running_; }

 private:
  std::optional<engine::ReviewInfo> reviewInfo_;
  int requests_ = 0;
  int launches_ = 0;
  bool running_ = false;
};
