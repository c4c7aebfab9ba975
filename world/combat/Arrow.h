#pragma once

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

// Stand-in: the bow's arrow in flight. So far it only declares where an
// arrow struck (the player's sounds answer it); nothing raises it until
// ranged combat brings the arrow's flight, its sticking into what it hits
// and its despawn.
class Arrow : public engine::Component {
 public:
  // Where the arrow struck (world position).
  static inline engine::Event<engine::Vec3> OnHit;
};
