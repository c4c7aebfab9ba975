#pragma once

#include <deque>

#include "engine/services/HttpProbeService.h"

namespace engine {

// The probe for tests: reachability and results are scripted; a request ends
// on the next frame with the next scripted result (or the default), or, while
// holding, when the test completes it.
class FakeHttpProbeService : public HttpProbeService {
 public:
  using HttpProbeService::HttpProbeService;

  void SetReachability(NetworkReachability reachability) { reachability_ = reachability; }
  void PushResult(ProbeResult result) { results_.push_back(std::move(result)); }
  void SetDefaultResult(ProbeResult result) { default_ = std::move(result); }
  void SetHold(bool hold) { hold_ = hold; }
  // Ends a held request with `result`; false when none is in flight.
  bool Complete(ProbeResult result);
  // Requests sent (a probe that joined one in flight sends none).
  int Requests() const { return requests_; }

  NetworkReachability Reachability() const override { return reachability_; }

  static ProbeResult Online() { return {true, 200, {}}; }
  static ProbeResult Offline() { return {false, 0, "could not connect"}; }

 protected:
  void StartRequest() override;

 private:
  NetworkReachability reachability_ = NetworkReachability::NotReachable;
  std::deque<ProbeResult> results_;
  ProbeResult default_ = Online();
  bool hold_ = false;
  bool held_ = false;
  int requests_ = 0;
};

}  // namespace engine
