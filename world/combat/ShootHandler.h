#pragma once

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class PlayerManager;
class PlayerHandsView;
class GameUI;

// Stand-in: the player's ranged combat. So far it takes the hub's set-up and
// declares its announcements (the sounds and the aim's hide-and-show
// listen); it never aims or shoots, so nothing raises them until ranged
// combat (aiming, shots and ammunition) comes.
class ShootHandler : public engine::Component {
 public:
  static inline engine::Event<> OnStartAim;
  static inline engine::Event<> OnFinishAim;
  static inline engine::Event<> OnShoot;
  static inline engine::Event<> OnRifleReload;
  // Where a rifle bullet struck (world position).
  static inline engine::Event<engine::Vec3> OnRifleBulletHit;

  bool IsAiming() const { return false; }

  void Init(PlayerManager* player, PlayerHandsView* hands, GameUI* gameUI) {
    (void)player, (void)hands, (void)gameUI;
  }
};
