/*
 * Plays scripted probe results, posting each to the main thread instead of calling Finish inside
 * StartRequest.
 */
#include "engine/services/FakeHttpProbeService.h"

namespace engine {

void FakeHttpProbeService::StartRequest() {
  ++requests_;
  // A held request takes nothing from the scripted results, which stay queued for later requests.
  if (hold_) {
    held_ = true;
    return;
  }
  ProbeResult result = default_;
  if (!results_.empty()) {
    result = std::move(results_.front());
    results_.pop_front();
  }
  PostToMainThread([this, result = std::move(result)] { Finish(result); });
}

bool FakeHttpProbeService::Complete(ProbeResult result) {
  if (!held_) return false;
  held_ = false;
  PostToMainThread([this, result = std::move(result)] { Finish(result); });
  return true;
}

}  // namespace engine
