/*
 * Runs a store review routine and the update service against scripted operations. Each operation
 * takes the next pushed step, which succeeds, fails or holds, and review operations with nothing
 * pushed succeed. The routine waits for its operations across frames and leaves its ending as
 * text; the tests push steps first, start the routine, step frames and then read that text and the
 * calls the fakes recorded.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Runner.h"
#include "engine/services/FakeOperationScript.h"
#include "engine/services/FakeServices.h"
#include "engine/services/Services.h"

namespace {

using ReviewStep = engine::FakeOperationScript<engine::ReviewInfo>::Step;
using LaunchStep = engine::FakeOperationScript<std::monostate>::Step;

// The store review routine as the game runs it: request a flow, stop on
// failure, else launch it with the returned information and wait.
struct Reviewer : engine::Component {
  // Stays empty while the routine is waiting, so an empty text means that it has not ended yet.
  std::string outcome;
  engine::Routine RequestReviews() {
    engine::StoreReviewService& review = engine::Services::Current().StoreReview();
    auto request = review.RequestReviewFlow();
    // Suspends the routine until the operation is done. Error and Result are read only after this
    // point.
    co_await engine::WaitUntilDone(request);
    if (request->Failed()) {
      outcome = "request failed: " + request->Error();
      // Leaves before LaunchReviewFlow, so a failed request records no launch.
      co_return;
    }
    auto launch = review.LaunchReviewFlow(request->Result());
    co_await engine::WaitUntilDone(launch);
    outcome = launch->Succeeded() ? "launched" : "launch failed";
  }
};

struct ReviewTest : testing::Test {
  engine::Engine e;
  engine::ManualRunner run{e};
  engine::FakeServices fakes = engine::FakeServices::Install(e);
  Reviewer* reviewer = engine::SceneObject::Create("Rate")->AddComponent<Reviewer>();
};

}  // namespace

TEST_F(ReviewTest, ASuccessfulRequestLaunchesTheFlowWithItsInformation) {
  // The 42 travels from this result through the routine into the recorded launch, where it is
  // checked as the token. Nothing is pushed for the launch, so that succeeds by default.
  fakes.storeReview->RequestScript().Push(ReviewStep::Succeed({42}));
  reviewer->StartRoutine(reviewer->RequestReviews());
  EXPECT_TRUE(reviewer->outcome.empty());
  // The launch can begin only after the request has completed, so the routine needs more than one
  // frame.
  run.StepFrames(4, 0.02f);
  EXPECT_EQ(reviewer->outcome, "launched");
  ASSERT_EQ(fakes.storeReview->Launches().size(), 1u);
  EXPECT_EQ(fakes.storeReview->Launches()[0].token, 42u);
}

TEST_F(ReviewTest, AFailedRequestEndsTheRoutineWithoutALaunch) {
  fakes.storeReview->RequestScript().Push(ReviewStep::Fail("no store"));
  reviewer->StartRoutine(reviewer->RequestReviews());
  run.StepFrames(4, 0.02f);
  EXPECT_EQ(reviewer->outcome, "request failed: no store");
  EXPECT_TRUE(fakes.storeReview->Launches().empty());
}

TEST_F(ReviewTest, AHeldOperationCompletesWhenResolved) {
  // The request has no pushed step and succeeds, so the routine gets as far as the launch and
  // waits there.
  fakes.storeReview->LaunchScript().Push(LaunchStep::Hold());
  reviewer->StartRoutine(reviewer->RequestReviews());
  run.StepFrames(10, 0.02f);
  EXPECT_TRUE(reviewer->outcome.empty());
  EXPECT_EQ(fakes.storeReview->LaunchScript().HeldCount(), 1);
  EXPECT_TRUE(fakes.storeReview->ResolveLaunch(LaunchStep::Fail("cancelled")));
  // Nothing is held any more, so the second resolution is refused and cannot overturn the failure.
  EXPECT_FALSE(fakes.storeReview->ResolveLaunch(LaunchStep::Succeed()));
  run.StepFrames(2, 0.02f);
  EXPECT_EQ(reviewer->outcome, "launch failed");
}

TEST_F(ReviewTest, TheUpdateServiceFollowsItsScriptAndPlatformSupport) {
  engine::AppUpdateInfo available;
  available.availability = engine::UpdateAvailability::UpdateAvailable;
  available.immediateAllowed = true;
  fakes.appUpdate->InfoScript().Push(
      engine::FakeOperationScript<engine::AppUpdateInfo>::Step::Succeed(available));
  auto info = fakes.appUpdate->RequestAppUpdateInfo();
  run.Step(0.02f);
  ASSERT_TRUE(info->Succeeded());
  engine::AppUpdateOptions options;
  options.allowAssetPackDeletion = false;
  auto start = fakes.appUpdate->StartUpdate(info->Result(), options);
  std::string seen;
  // Set only from the callback, so a text that is no longer empty also shows that the callback
  // ran.
  start->OnDone([&](const auto& op) { seen = op.Succeeded() ? "done" : op.Error(); });
  run.Step(0.02f);
  EXPECT_EQ(seen, "done");
  ASSERT_EQ(fakes.appUpdate->Updates().size(), 1u);
  // No type was set above, so Immediate is what the options hold by default.
  EXPECT_EQ(fakes.appUpdate->Updates()[0].options.type, engine::AppUpdateType::Immediate);

  // Without support a request still returns an operation, which fails on the next frame. The
  // request counter stays at 1 from the earlier call.
  fakes.appUpdate->SetSupported(false);
  auto refused = fakes.appUpdate->RequestAppUpdateInfo();
  run.Step(0.02f);
  EXPECT_TRUE(refused->Failed());
  EXPECT_EQ(fakes.appUpdate->InfoRequests(), 1) << "an unsupported platform asks no store";
}
