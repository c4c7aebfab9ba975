#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "ServiceTestSupport.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/services/DesktopHttpProbeService.h"

namespace {

using namespace std::chrono_literals;

// A tiny HTTP server on 127.0.0.1, on a port the system picks, answering every
// request with one fixed status, or never answering (until it stops).
class LocalHttpServer {
 public:
  explicit LocalHttpServer(int status) : status_(status) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    EXPECT_EQ(::listen(listener_, 8), 0);
    socklen_t len = sizeof addr;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LocalHttpServer() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
    ::close(listener_);
  }
  std::string Url(const char* path = "/probe") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int Requests() const { return requests_; }

 private:
  void Serve() {
    while (!Stopping()) {
      pollfd p{listener_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      ReadRequest(client);
      ++requests_;
      if (status_ == 0) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stop_; });
      } else {
        const std::string reply = "HTTP/1.1 " + std::to_string(status_) +
                                  " Status\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        (void)::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      }
      ::close(client);
    }
  }
  static void ReadRequest(int client) {
    std::string got;
    char buffer[1024];
    while (got.find("\r\n\r\n") == std::string::npos) {
      pollfd p{client, POLLIN, 0};
      if (::poll(&p, 1, 2000) <= 0) return;
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      got.append(buffer, static_cast<size_t>(n));
    }
  }
  bool Stopping() {
    std::lock_guard lock(mutex_);
    return stop_;
  }

  int status_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<int> requests_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread thread_;
};

struct ProbeTest : testing::Test {
  engine::Engine e;
  engine::ManualRunner run{e};

  std::unique_ptr<engine::DesktopHttpProbeService> Probe(const std::string& url,
                                                         std::chrono::milliseconds timeout = 5s) {
    return std::make_unique<engine::DesktopHttpProbeService>(
        engine::MainThreadQueue::Ensure(e).Poster(), url, timeout);
  }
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
    EXPECT_EQ(result->ok, status < 400);
    EXPECT_EQ(result->httpStatus, status);
    EXPECT_EQ(result->error.empty(), status < 400) << result->error;
  }
}

TEST_F(ProbeTest, ASilentServerTimesOut) {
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
  while (server.Requests() == 0 && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(2ms);
  }
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(results, 0);
  ASSERT_TRUE(services_test::StepUntilReal(run, [&] { return results == 2; }));
  EXPECT_FALSE(probe->InFlight());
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
  run.StepFrames(2, 0.02f);
  EXPECT_FALSE(delivered);
}

TEST_F(ProbeTest, ReachabilityCanBeSetByTests) {
  auto probe = Probe("http://127.0.0.1:9/");
  probe->SetReachabilityOverride(engine::NetworkReachability::NotReachable);
  EXPECT_EQ(probe->Reachability(), engine::NetworkReachability::NotReachable);
  probe->SetReachabilityOverride(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(probe->Reachability(), engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  probe->SetReachabilityOverride(std::nullopt);
  EXPECT_EQ(probe->Reachability(), engine::DesktopHttpProbeService::SystemReachability());
}
