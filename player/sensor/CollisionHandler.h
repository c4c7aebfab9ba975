#pragma once

#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/runtime/NamedCalls.h"

namespace engine {
class Collider;
}

class BonfireWarmZone;

// The player's trigger sensor (one per game scene, on the player's body): it
// re-raises every trigger volume the body enters or leaves, tells whether
// the player stands in a burning bonfire's warm zone or at a workbench, and
// puts him back at the start point when he enters an out-of-level volume.
//
// Warm zones may overlap: the sensor keeps every zone the player is inside,
// and the active one is the last entered of those. Once a second it checks
// whether the active zone's bonfire burns and says so (OnReviveBonfire or
// OnLosingBonfire, every second while the player is in a zone).
class CollisionHandler : public SingletonBehaviour<CollisionHandler> {
 public:
  // Seconds between two bonfire checks.
  static constexpr float BonfireStatusInterval = 1.0f;

  engine::Event<engine::Collider&> OnCollisionEnter;
  engine::Event<engine::Collider&> OnCollisionExit;
  engine::Event<> OnLosingBonfire;
  engine::Event<> OnReviveBonfire;

  // Near a burning bonfire (as of the last check or entry).
  bool Bonfire() const { return nearBonfire_; }
  BonfireWarmZone* BonfireZone() const { return activeBonfireZone_.Get(); }
  bool Workbench() const { return nearWorkbench_; }

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void Start() override;
  void UpdateBonfireStatus();

  static void DeclareCalls(engine::NamedCalls& c) {
    c.Add("UpdateBonfireStatus", &CollisionHandler::UpdateBonfireStatus);
  }

 private:
  // The last entered zone the player is still inside (none when none is).
  void PickActiveZone();

  engine::Ref<BonfireWarmZone> activeBonfireZone_;
  std::vector<engine::Ref<BonfireWarmZone>> zones_;
  bool nearBonfire_ = false;
  bool nearWorkbench_ = false;
};
