#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// STAND-IN until the navigation module lands: only what game code sets so
// far (speed and destination). No path is computed and nothing moves; the
// navigation module replaces this file.
class NavMeshAgent : public Component {
 public:
  NavMeshAgent() : Component(ComponentKind::Passive) {}

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  const Vec3& Destination() const { return destination_; }
  bool SetDestination(const Vec3& target) {
    destination_ = target;
    return true;
  }

 private:
  float speed_ = 3.5f;
  Vec3 destination_{0.0f};
};

}  // namespace engine
