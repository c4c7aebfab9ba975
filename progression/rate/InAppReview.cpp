/*
 * Runs one store review flow as a coroutine: the request's result waits in reviewInfo_ for the
 * launch and is dropped after it. running_ is cleared on a failed request as well as at the end.
 */
#include "progression/rate/InAppReview.h"

#include "engine/services/Services.h"

engine::Routine InAppReview::RequestReviews() {
  engine::Services* services = engine::Services::Find();
  engine::StoreReviewService* review = services != nullptr ? services->FindStoreReview() : nullptr;
  if (review == nullptr) co_return;
  ++requests_;
  running_ = true;
  auto request = review->RequestReviewFlow();
  co_await engine::WaitUntilDone(request);
  if (request->Failed()) {
    running_ = false;
    co_return;
  }
  reviewInfo_ = request->Result();
  ++launches_;
  auto launch = review->LaunchReviewFlow(*reviewInfo_);
  co_await engine::WaitUntilDone(launch);
  reviewInfo_.reset();
  running_ = false;
}
