#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class PlayerManager;
class PlayerHandsView;
class GameUI;

// Stand-in: the player's ranged combat. So far it takes the hub's set-up and
// declares the aim events; it never aims. Aiming, shots and ammunition come
// with ranged combat.
class ShootHandler : public engine::Component {
 public:
  static inline engine::Event<> OnStartAim;
  static inline engine::Event<> OnFinishAim;

  bool IsAiming() const { return false; }

  void Init(PlayerManager* player, PlayerHandsView* hands, GameUI* gameUI) {
    (void)player, (void)hands, (void)gameUI;
  }
};
