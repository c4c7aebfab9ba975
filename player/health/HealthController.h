#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Stand-in: the player's health. So far a plain value with the calls the save
// system, the player hub and the movement make: restoring a saved value, the
// hub's set-up (nothing to set up yet) and fall damage. The maximum, healing,
// the other damage, death and the hit side come with survival.
class HealthController : public engine::Component {
 public:
  static inline engine::Event<> OnDie;

  void Init() {}
  float CurrentValue() const { return current_; }
  void LoadHealth(float h) { current_ = h; }
  // Damage from a fall (the movement never takes the last point).
  void OnFallDamage(float damage) { current_ -= damage; }

 private:
  float current_ = 1.0f;
};
