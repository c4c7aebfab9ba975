#pragma once

#include "core/IPausable.h"
#include "engine/core/Event.h"

// A number of health points kept within 0..maximum, shared by the player's
// HealthController and by breakables. It starts full (the constructor's
// value is both current and maximum). OnChange carries current / maximum;
// OnDie fires once, on the step from above 0 to 0. Pause() makes damage and
// healing no-ops until Resume(); Refill and the setters always apply.
class Health : public IPausable {
 public:
  engine::Event<> OnDie;
  engine::Event<float> OnChange;  // current / maximum

  explicit Health(float value) : currentValue_(value), maxValue_(value) {}
  Health(const Health&) = delete;
  Health& operator=(const Health&) = delete;

  float RelativeHealth() const { return currentValue_ / maxValue_; }
  float CurrentValue() const { return currentValue_; }
  float MaxValue() const { return maxValue_; }
  bool IsActive() const { return isActive_; }

  // Neither raises an event.
  void SetHealth(float h) { currentValue_ = h; }
  void SetHealthMax(float h, float max) {
    currentValue_ = h;
    maxValue_ = max;
  }

  // To the maximum, raising OnChange(1); also while paused.
  void Refill();
  // Raises OnChange every time, also when nothing moved.
  void IncreaseHealth(float x);
  // Raises nothing when the value does not move; OnDie when it reaches 0
  // from above.
  void DecreaseHealth(float d);

  void Pause() override { isActive_ = false; }
  void Resume() override { isActive_ = true; }
  // Drops every subscriber of both events.
  void ClearEvents();

 private:
  float currentValue_;
  float maxValue_;
  bool isActive_ = true;
};
