#pragma once

#include "engine/scene/Component.h"

// A tag for trigger colliders placed beyond the level's bounds (SCENE_05 has
// one far below the ground). It does nothing itself: the player's trigger
// sensor looks for it on what it enters and then returns the player to the
// start point.
class OutOfLevelDefender : public engine::Component {
 public:
  OutOfLevelDefender() : engine::Component(engine::ComponentKind::Passive) {}
};
