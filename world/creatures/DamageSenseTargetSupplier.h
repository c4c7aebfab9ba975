#pragma once

#include "engine/scene/Component.h"

namespace AI {

// Stand-in: the player's sense of being attacked. So far it never reports an
// attacker; the hit subscriptions and the attacker target come with creature
// perception.
class DamageSenseTargetSupplier : public engine::Component {
 public:
  bool IsAttacked() const { return false; }
};

}  // namespace AI
