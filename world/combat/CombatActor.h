#pragma once

#include "engine/scene/Component.h"

// Stand-in: a creature or the player in combat. So far only the revival call
// the player's health makes exists (it counts them); threat, goals and
// targets come with combat.
class CombatActor : public engine::Component {
 public:
  void OnRevive() { ++revivals_; }
  int Revivals() const { return revivals_; }

 private:
  int revivals_ = 0;
};
