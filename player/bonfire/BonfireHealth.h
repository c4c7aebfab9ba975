#pragma once

#include <algorithm>

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

// Stand-in: a bonfire's fuel in minutes. So far it holds the fuel it is
// given (its authored start value, or AddHealth, up to its maximum); burning
// down by the clock and its events come with bonfires.
class BonfireHealth : public engine::Component {
 public:
  int CurrentHealth() const { return currentHealth_; }
  int MaxHealth() const { return maxHealth_; }
  bool IsAlive() const { return currentHealth_ > 0; }
  float HealthPercent() const {
    return maxHealth_ > 0 ? static_cast<float>(currentHealth_) / static_cast<float>(maxHealth_) : 0.0f;
  }
  void AddHealth(int minutes) { currentHealth_ = std::clamp(currentHealth_ + minutes, 0, maxHealth_); }

  void Fields(engine::FieldVisitor& v);

 private:
  int currentHealth_ = 0;
  int maxHealth_ = 0;
};
