#pragma once

// Stand-in: the stamina model. So far only the factors the need effects
// change exist (the maximum's factor and switching stamina off); draining,
// refilling and the carried weight's factor come with running.
class StaminaCalculations {
 public:
  float Koefficient() const { return staminaKoefficient_; }
  bool DisabledStamina() const { return disableCount_ > 0; }

  void ChangeStaminaKoefficient(float value) { staminaKoefficient_ += value; }
  // Switches stamina off; each call needs its own EnableStamina to undo it.
  void DisableStamina() { ++disableCount_; }
  void EnableStamina() {
    if (disableCount_ > 0) --disableCount_;
  }

 private:
  float staminaKoefficient_ = 1.0f;
  int disableCount_ = 0;
};
