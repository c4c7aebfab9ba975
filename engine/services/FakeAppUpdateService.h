/*
 * Answers update requests from two scripts, one for the update information and one for starting an
 * update. A test fills or resolves the scripts, and the overridden methods start an operation from
 * them, using the service's own post function. With support switched off, both requests fail later
 * without touching their script.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/services/AppUpdateService.h"
#include "engine/services/FakeOperationScript.h"

namespace engine {

// The in-app update for tests: platform support, the update information and
// the outcome of starting an update are scripted; started updates are
// recorded with their options.
class FakeAppUpdateService : public AppUpdateService {
 public:
  using AppUpdateService::AppUpdateService;

  void SetSupported(bool supported) { supported_ = supported; }
  FakeOperationScript<AppUpdateInfo>& InfoScript() { return info_; }
  FakeOperationScript<std::monostate>& StartScript() { return start_; }
  bool ResolveInfo(FakeOperationScript<AppUpdateInfo>::Step step) {
    return info_.Resolve(PostFunction(), std::move(step));
  }
  bool ResolveStart(FakeOperationScript<std::monostate>::Step step) {
    return start_.Resolve(PostFunction(), std::move(step));
  }
  int InfoRequests() const { return info_.Started(); }
  // Holds copies, so a test can look at them after the caller's objects are gone.
  struct Started {
    AppUpdateInfo info;
    AppUpdateOptions options;
  };
  const std::vector<Started>& Updates() const { return updates_; }

  bool IsSupported() const override { return supported_; }
  OperationPtr<AppUpdateInfo> RequestAppUpdateInfo() override {
    // Returns before info_ is used, so scripted steps stay in place for a later, supported
    // request.
    if (!supported_) return FailLater<AppUpdateInfo>("in-app updates are not supported here");
    return info_.Start(PostFunction());
  }
  OperationPtr<std::monostate> StartUpdate(const AppUpdateInfo& info,
                                           const AppUpdateOptions& options) override {
    // Recorded before the support check, so Updates() also lists attempts that fail for lack of
    // support.
    updates_.push_back({info, options});
    if (!supported_) return FailLater<std::monostate>("in-app updates are not supported here");
    return start_.Start(PostFunction());
  }

 private:
  bool supported_ = true;
  FakeOperationScript<AppUpdateInfo> info_;
  FakeOperationScript<std::monostate> start_;
  std::vector<Started> updates_;
};

}  // namespace engine
