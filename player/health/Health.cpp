/*
 * Applies healing and damage to the stored points and tells the listeners.
 */
#include "player/health/Health.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

void Health::Refill() {
  currentValue_ = maxValue_;
  OnChange.Invoke(1.0f);
}

void Health::IncreaseHealth(float x) {
  if (!isActive_) return;
  currentValue_ = std::clamp(currentValue_ + x, 0.0f, maxValue_);
  OnChange.Invoke(RelativeHealth());
}

void Health::DecreaseHealth(float d) {
  if (!isActive_) return;
  const float previous = currentValue_;
  currentValue_ = std::clamp(previous - d, 0.0f, maxValue_);
  // A hit of 0, or one at 0 health, ends here. From 5 points, a hit of 8 clamps to 0 and raises
  // OnChange(0), then OnDie.
  if (std::abs(currentValue_ - previous) <= FLT_TRUE_MIN) return;
  OnChange.Invoke(RelativeHealth());
  if (previous > 0.0f && currentValue_ <= 0.0f) OnDie.Invoke();
}

void Health::ClearEvents() {
  OnDie.Clear();
  OnChange.Clear();
}
