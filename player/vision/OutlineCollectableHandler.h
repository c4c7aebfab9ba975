#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Outline;

// A trigger volume carried with the player (on its own kinematic body, so
// its contacts are not the player's): uncollected resources inside it glow.
// A collider that enters with an Outline and a CollectableResource not yet
// collected (on its object or a parent) is outlined; leaving takes the
// outline off again.
class OutlineCollectableHandler : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // The outlines this volume switched on, in the order they came in.
  const std::vector<engine::Ref<Outline>>& Outlines() const { return outlines_; }

 private:
  std::vector<engine::Ref<Outline>> outlines_;
};
