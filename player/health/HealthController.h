#pragma once

#include "engine/scene/Component.h"

// Stand-in: the player's health. So far only the value the save system
// stores and restores exists; damage, healing, death and the hit side come
// with survival.
class HealthController : public engine::Component {
 public:
  float CurrentValue() const { return current_; }
  void LoadHealth(float h) { current_ = h; }

 private:
  float current_ = 1.0f;
};
