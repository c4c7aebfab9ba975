#pragma once

#include "engine/scene/Component.h"
#include "world/creatures/AttackSettings.h"

namespace AI {

// Stand-in: a creature's bite or strike. So far it only takes its species'
// settings (Init); the strikes themselves (once per cooldown at a target in
// reach and in front while the combat goal is Attack, the damage, the
// attack voice) come with melee combat.
class AttackHandler : public engine::Component {
 public:
  void Init(const AttackSettings& settings) { attackSettings_ = settings; }
  const AttackSettings& Settings() const { return attackSettings_; }

 private:
  AttackSettings attackSettings_;
};

}  // namespace AI
