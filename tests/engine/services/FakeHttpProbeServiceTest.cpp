/*
 * Checks how the probe fake answers: with a pushed result first, then with its online default, on
 * the frame after the request. Callers that probe while a request is open share it, and a held
 * request stays open until Complete is called.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/services/FakeHttpProbeService.h"

TEST(FakeHttpProbe, ResultsFollowTheScriptOnTheNextFrame) {
  engine::Engine e;
  engine::ManualRunner run(e);
  engine::FakeHttpProbeService probe(engine::MainThreadQueue::Ensure(e).Poster());
  probe.PushResult(engine::FakeHttpProbeService::Offline());
  std::vector<bool> results;
  auto note = [&](const engine::ProbeResult& r) { results.push_back(r.ok); };
  probe.Probe(note);
  probe.Probe(note);  // joins the request in flight
  EXPECT_TRUE(results.empty());
  run.Step(0.02f);
  probe.Probe(note);  // the default: online
  run.Step(0.02f);
  EXPECT_EQ(results, (std::vector<bool>{false, false, true}));
  // Three callbacks came from two requests, because the second Probe shared the first one and its
  // offline result.
  EXPECT_EQ(probe.Requests(), 2);
}

TEST(FakeHttpProbe, AHeldRequestEndsWhenCompleted) {
  engine::Engine e;
  engine::ManualRunner run(e);
  engine::FakeHttpProbeService probe(engine::MainThreadQueue::Ensure(e).Poster());
  probe.SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  probe.SetHold(true);
  std::optional<engine::ProbeResult> result;
  probe.Probe([&](const engine::ProbeResult& r) { result = r; });
  run.StepFrames(5, 0.02f);
  EXPECT_FALSE(result.has_value());
  EXPECT_TRUE(probe.InFlight());
  EXPECT_TRUE(probe.Complete({false, 503, "HTTP status 503"}));
  // The first Complete already closed the request, so this one returns false and the 503 result
  // stands.
  EXPECT_FALSE(probe.Complete(engine::FakeHttpProbeService::Online()));
  run.Step(0.02f);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->httpStatus, 503);
  EXPECT_EQ(probe.Reachability(), engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}
