#pragma once

#include "engine/services/AppUpdateService.h"

namespace engine {

// Desktop has no store and so no in-app update: IsSupported is false and
// requests fail (on the next frame).
class DesktopAppUpdateService : public AppUpdateService {
 public:
  using AppUpdateService::AppUpdateService;
  static constexpr const char* kUnavailable = "in-app updates are not available on desktop";

  bool IsSupported() const override { return false; }
  OperationPtr<AppUpdateInfo> RequestAppUpdateInfo() override {
    return FailLater<AppUpdateInfo>(kUnavailable);
  }
  OperationPtr<std::monostate> StartUpdate(const AppUpdateInfo& info,
                                           const AppUpdateOptions& options) override {
    return FailLater<std::monostate>(kUnavailable);
  }
};

}  // namespace engine
