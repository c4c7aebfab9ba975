/*
 * Runs the store's update as a routine and records each stage in outcome_. Start settles the
 * unsupported case at once; otherwise CheckForUpdate waits for the update information and hands it
 * to StartUpdate.
 */
#include "progression/services/InAppUpdate.h"

#include "engine/services/AppUpdateService.h"
#include "engine/services/Services.h"

void InAppUpdate::Start() {
  engine::Services* services = engine::Services::Find();
  engine::AppUpdateService* update = services != nullptr ? services->FindAppUpdate() : nullptr;
  if (update == nullptr || !update->IsSupported()) {
    outcome_ = Outcome::Unsupported;
    return;
  }
  StartRoutine(CheckForUpdate());
}

engine::Routine InAppUpdate::CheckForUpdate() {
  engine::Services* services = engine::Services::Find();
  engine::AppUpdateService* update = services != nullptr ? services->FindAppUpdate() : nullptr;
  // The service is looked up again because this public routine can also be started without Start.
  // If there is none, outcome_ keeps its earlier value.
  if (update == nullptr) co_return;
  outcome_ = Outcome::Asking;
  auto request = update->RequestAppUpdateInfo();
  co_await engine::WaitUntilDone(request);
  // The result is read only after a successful request.
  if (!request->Succeeded()) {
    outcome_ = Outcome::RequestFailed;
    co_return;
  }
  engine::AppUpdateOptions options;
  options.type = engine::AppUpdateType::Immediate;
  options.allowAssetPackDeletion = false;
  outcome_ = Outcome::UpdateStarted;
  auto start = update->StartUpdate(request->Result(), options);
  co_await engine::WaitUntilDone(start);
  outcome_ = start->Succeeded() ? Outcome::UpdateDone : Outcome::UpdateFailed;
}
