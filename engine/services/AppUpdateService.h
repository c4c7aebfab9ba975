#pragma once

#include <cstdint>
#include <variant>

#include "engine/services/Service.h"
#include "engine/services/ServiceOperation.h"

namespace engine {

enum class UpdateAvailability { Unknown, UpdateNotAvailable, UpdateAvailable, UpdateInProgress };
enum class AppUpdateType { Immediate, Flexible };

struct AppUpdateInfo {
  UpdateAvailability availability = UpdateAvailability::Unknown;
  bool immediateAllowed = false;
  int availableVersionCode = 0;
  uint64_t token = 0;
};

struct AppUpdateOptions {
  AppUpdateType type = AppUpdateType::Immediate;
  bool allowAssetPackDeletion = false;
};

// The store's in-app update: ask for the update information, then start an
// update with it (the store decides whether one is offered). Only some
// platforms have it: IsSupported says whether this one does. Operations
// complete on the main thread.
class AppUpdateService : public Service {
 public:
  using Service::Service;

  virtual bool IsSupported() const = 0;
  virtual OperationPtr<AppUpdateInfo> RequestAppUpdateInfo() = 0;
  virtual OperationPtr<std::monostate> StartUpdate(const AppUpdateInfo& info,
                                                   const AppUpdateOptions& options) = 0;
};

}  // namespace engine
