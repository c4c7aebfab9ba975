#pragma once

#include "engine/scene/Component.h"

class PlayerManager;
class PlayerHandsView;
class GameUI;

// Stand-in: the player's ranged combat. So far it only takes the hub's
// set-up; aiming, shots and ammunition come with ranged combat.
class ShootHandler : public engine::Component {
 public:
  void Init(PlayerManager* player, PlayerHandsView* hands, GameUI* gameUI) {
    (void)player, (void)hands, (void)gameUI;
  }
};
