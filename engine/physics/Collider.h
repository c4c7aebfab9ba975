#pragma once

#include "engine/scene/Component.h"

namespace engine {

// STAND-IN until the physics module lands: only what game code needs of a
// collider so far, a passive component switched on and off with SetEnabled.
// Shapes, layers, triggers and contacts come with the physics module, which
// replaces this file.
class Collider : public Component {
 public:
  Collider() : Component(ComponentKind::Passive) {}
};

}  // namespace engine
