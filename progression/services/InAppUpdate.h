#pragma once

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"

// The store's in-app update: when its scene starts, on a platform whose store
// has it, asks for the application's update information and, when the
// request succeeded, starts the immediate (blocking) update with it (no
// asset-pack deletion); the store decides whether an update is offered. A
// failed request ends it quietly; elsewhere it does nothing.
class InAppUpdate : public engine::Component {
 public:
  enum class Outcome { NotStarted, Unsupported, Asking, RequestFailed, UpdateStarted, UpdateFailed, UpdateDone };

  void Start() override;
  engine::Routine CheckForUpdate();
  Outcome LastOutcome() const { return outcome_; }

 private:
  Outcome outcome_ = Outcome::NotStarted;
};
