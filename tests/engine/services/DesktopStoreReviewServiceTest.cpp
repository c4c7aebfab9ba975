/*
 * Checks that the desktop review and update services answer a request with a failure, and that the
 * answer comes through the main-thread queue on the next frame instead of inside the call.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/services/DesktopAppUpdateService.h"
#include "engine/services/DesktopStoreReviewService.h"

TEST(DesktopStore, ReviewAndUpdateReportThatDesktopHasNoStore) {
  engine::Engine e;
  engine::ManualRunner run(e);
  const engine::MainThreadPoster poster = engine::MainThreadQueue::Ensure(e).Poster();
  engine::DesktopStoreReviewService review(poster);
  engine::DesktopAppUpdateService update(poster);
  auto request = review.RequestReviewFlow();
  auto info = update.RequestAppUpdateInfo();
  EXPECT_FALSE(request->IsDone()) << "completion comes on a later frame, as on a device";
  // Both operations were requested before this step, so a single frame has to complete the two of
  // them.
  run.Step(0.02f);
  EXPECT_TRUE(request->Failed());
  EXPECT_NE(request->Error().find("not available"), std::string::npos);
  EXPECT_TRUE(info->Failed());
  EXPECT_FALSE(update.IsSupported());
}
