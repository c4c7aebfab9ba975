#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/services/Service.h"

namespace engine {

// What the device reports about its network.
enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};
const char* NetworkReachabilityName(NetworkReachability reachability);

struct ProbeResult {
  bool ok = false;      // the request ended without an error (a status below 400)
  long httpStatus = 0;  // 0 when no answer came
  std::string error;    // why not ok
};

// The internet check's HTTP probe: a GET of a configured address, with a
// timeout, off the main thread. One request at a time: a probe asked for
// while one is in flight gets that request's result. Results reach the
// callers on the main thread, at the start of a frame after the request
// ended.
//
// Errors: run time: a failed request is a result with `ok` false and its `error`.
class HttpProbeService : public Service {
 public:
  using Done = std::function<void(const ProbeResult&)>;
  using Service::Service;

  void Probe(Done done);
  bool InFlight() const { return !waiting_.empty(); }
  virtual NetworkReachability Reachability() const = 0;

 protected:
  // Starts one request; its end is reported with Finish (on the main thread).
  virtual void StartRequest() = 0;
  void Finish(const ProbeResult& result);

 private:
  std::vector<Done> waiting_;
};

}  // namespace engine
