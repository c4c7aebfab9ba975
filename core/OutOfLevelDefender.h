#pragma once

#include "engine/scene/Component.h"

// Marks a collider that stands outside the playable area: the player's
// trigger sensor, entering such a collider, puts the player back at the start
// point. It has no fields and no behaviour of its own.
class OutOfLevelDefender : public engine::Component {
 public:
  OutOfLevelDefender() : engine::Component(engine::ComponentKind::Passive) {}
};
