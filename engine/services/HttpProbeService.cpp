/*
 * Shares one request among all probes that arrive while it runs: the waiting list doubles as the
 * in-flight flag.
 */
#include "engine/services/HttpProbeService.h"

namespace engine {

const char* NetworkReachabilityName(NetworkReachability reachability) {
  switch (reachability) {
    case NetworkReachability::NotReachable:
      return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork:
      return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork:
      return "ReachableViaLocalAreaNetwork";
  }
  return "?";
}

void HttpProbeService::Probe(Done done) {
  waiting_.push_back(std::move(done));
  // Only the probe that finds the list empty starts a request; a second or third just waits.
  if (waiting_.size() == 1) StartRequest();
}

void HttpProbeService::Finish(const ProbeResult& result) {
  std::vector<Done> waiting;
  // Emptied before the callbacks run, so a callback that calls Probe starts a new request and does
  // not alter the list being walked.
  waiting.swap(waiting_);
  for (Done& done : waiting) {
    if (done) done(result);
  }
}

}  // namespace engine
