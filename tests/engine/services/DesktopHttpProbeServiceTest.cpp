/*
 * Tests the web probe against a small local server, so timing, status codes and request counts are
 * under the test's control. The request runs in the background in real time, while its result is
 * delivered on the main thread during a frame. A test therefore has to step the runner to hear
 * anything, which RunProbe does until the callback has fired. Tests that look at the time before
 * delivery call Probe directly and hold the frames back.
 */
#include <gtest/gtest.h>

#include <thread>

#include "ServiceTestSupport.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/services/DesktopHttpProbeService.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;

using testsupport::LocalHttpServer;

struct ProbeTest : testing::Test {
  engine::Engine e;
  engine::ManualRunner run{e};

  std::unique_ptr<engine::DesktopHttpProbeService> Probe(const std::string& url,
                                                         std::chrono::milliseconds timeout = 5s) {
    return std::make_unique<engine::DesktopHttpProbeService>(
        engine::MainThreadQueue::Ensure(e).Poster(), url, timeout);
  }
  // The callback writes to a local variable, so this must not return while a result may still
  // arrive. If waiting gives up, the optional stays empty; callers assert on it before reading it.
  std::optional<engine::ProbeResult> RunProbe(engine::DesktopHttpProbeService& probe) {
    std::optional<engine::ProbeResult> result;
    probe.Probe([&](const engine::ProbeResult& r) { result = r; });
    EXPECT_TRUE(services_test::StepUntilReal(run, [&] { return result.has_value(); }));
    return result;
  }
};

}  // namespace

TEST_F(ProbeTest, StatusesBelow400AreOnlineAndErrorStatusesAreNot) {
  for (int status : {200, 204, 404, 500}) {
    SCOPED_TRACE(status);
    LocalHttpServer server(status);
    auto probe = Probe(server.Url());
    auto result = RunProbe(*probe);
    ASSERT_TRUE(result.has_value());
    // 204 counts as online with an empty error, while 404 is offline with a text. The status is
    // reported in both cases, so a caller can tell an error page from no answer at all.
    EXPECT_EQ(result->ok, status < 400);
    EXPECT_EQ(result->httpStatus, status);
    EXPECT_EQ(result->error.empty(), status < 400) << result->error;
  }
}

TEST_F(ProbeTest, ASilentServerTimesOut) {
  // With status 0 the server sends no reply, so the 200 ms limit is what ends the probe. No status
  // was received, and httpStatus stays 0.
  LocalHttpServer server(0);
  auto probe = Probe(server.Url(), 200ms);
  auto result = RunProbe(*probe);
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(result->ok);
  EXPECT_EQ(result->httpStatus, 0);
  EXPECT_NE(result->error.find("timed out"), std::string::npos) << result->error;
}

TEST_F(ProbeTest, TheResultArrivesOnTheMainThreadAndProbesInFlightShareOneRequest) {
  LocalHttpServer server(204);
  auto probe = Probe(server.Url());
  std::vector<std::thread::id> threads;
  int results = 0;
  auto note = [&](const engine::ProbeResult& r) {
    EXPECT_TRUE(r.ok);
    ++results;
    threads.push_back(std::this_thread::get_id());
  };
  probe->Probe(note);
  probe->Probe(note);
  EXPECT_TRUE(probe->InFlight());
  // However long the request takes, nothing is delivered outside a frame.
  const auto end = std::chrono::steady_clock::now() + 10s;
  // Sleeps without stepping the runner, so the request can reach the server while no frame gets a
  // chance to deliver. The deadline keeps a lost request from hanging the test.
  while (server.Requests() == 0 && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(2ms);
  }
  // Gives the reply time to come back. It may be waiting by now, but results must stay 0 until a
  // frame runs.
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(results, 0);
  ASSERT_TRUE(services_test::StepUntilReal(run, [&] { return results == 2; }));
  EXPECT_FALSE(probe->InFlight());
  // Two callbacks were answered by one request, because the second Probe joined the one in flight.
  EXPECT_EQ(server.Requests(), 1);
  for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());

  // The next probe is a new request.
  ASSERT_TRUE(RunProbe(*probe).has_value());
  EXPECT_EQ(server.Requests(), 2);
}

TEST_F(ProbeTest, OnlyWebAddressesAreFetched) {
  auto probe = Probe("file:///etc/hostname");
  auto result = RunProbe(*probe);
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(result->ok);
}

TEST_F(ProbeTest, DestroyingTheServiceAbortsARequestInFlight) {
  LocalHttpServer server(0);
  // The 60 s timeout is far above the 10 s allowed for the reset below, so a quick return can only
  // mean that the request was aborted and not that it ran out.
  auto probe = Probe(server.Url(), 60s);
  bool delivered = false;
  probe->Probe([&](const engine::ProbeResult&) { delivered = true; });
  const auto end = std::chrono::steady_clock::now() + 10s;
  while (server.Requests() == 0 && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(2ms);
  }
  const auto before = std::chrono::steady_clock::now();
  probe.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - before, 10s) << "the request was not aborted";
  // Runs frames after the service is gone, so a result still queued for the main thread would show
  // up as delivered.
  run.StepFrames(2, 0.02f);
  EXPECT_FALSE(delivered);
}

TEST_F(ProbeTest, ReachabilityCanBeSetByTests) {
  // Probe() is never called on this object, so the address is not contacted; only the reachability
  // setting is tested. Passing nullopt at the end removes the override and brings back the
  // system's answer.
  auto probe = Probe("http://127.0.0.1:9/");
  probe->SetReachabilityOverride(engine::NetworkReachability::NotReachable);
  EXPECT_EQ(probe->Reachability(), engine::NetworkReachability::NotReachable);
  probe->SetReachabilityOverride(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(probe->Reachability(), engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  probe->SetReachabilityOverride(std::nullopt);
  EXPECT_EQ(probe->Reachability(), engine::DesktopHttpProbeService::SystemReachability());
}
