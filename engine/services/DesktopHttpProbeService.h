#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/services/HttpProbeService.h"

namespace engine {

// The probe on desktop: a real HTTP(S) GET with libcurl on a worker thread
// (redirects followed within http and https, the body discarded, the whole
// request bounded by the timeout). Reachability comes from the network
// interfaces (any non-loopback interface that is up and has an address
// counts as a local network) unless a test overrides it. Destroying the
// service aborts a request in flight.
//
// Errors: run time: a failed request is a result with `ok` false and its `error`.
class DesktopHttpProbeService : public HttpProbeService {
 public:
  DesktopHttpProbeService(MainThreadPoster poster, std::string url,
                          std::chrono::milliseconds timeout);
  ~DesktopHttpProbeService() override;

  NetworkReachability Reachability() const override;
  void SetReachabilityOverride(std::optional<NetworkReachability> reachability) {
    override_ = reachability;
  }
  static NetworkReachability SystemReachability();

 protected:
  void StartRequest() override;

 private:
  void WorkerLoop();
  ProbeResult Fetch();

  const std::string url_;
  const std::chrono::milliseconds timeout_;
  std::optional<NetworkReachability> override_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool requested_ = false;
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

}  // namespace engine
