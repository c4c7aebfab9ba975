#pragma once

// The stamina model: sprinting drains it, anything else refills it, each over
// an authored number of seconds from full to empty and back. Need effects
// scale its maximum and can switch it off.
class StaminaCalculations {
 public:
  StaminaCalculations() = default;
  // Starts full. The loss and regeneration times must not be zero.
  StaminaCalculations(float maxStamina, float staminaLossTime, float staminaRegenerationTime);

  // The maximum with every factor applied (0 while stamina is switched off).
  float MaxStamina() const;
  float CurrentStamina() const { return currentStamina_; }
  float Koefficient() const { return staminaKoefficient_; }
  bool DisabledStamina() const { return disableStaminaKoefficient_ == 0.0f; }

  // One frame of `deltaTime` seconds: drains while sprinting with stamina
  // left, else refills; never above the maximum. It may end just below 0 on
  // the last sprinting frame.
  void CalculateSprint(bool isSprint, float deltaTime);
  // Adds to the maximum's factor and keeps the current stamina's share of the
  // maximum. When either maximum is 0 or below there is no share to keep:
  // the stamina stays as it was, but never above the new maximum (nor above
  // 0 when that is below 0).
  void ChangeStaminaKoefficient(float value);
  // Switches stamina off; each call needs its own EnableStamina to undo it.
  void DisableStamina();
  void EnableStamina();
  // The carried load's factor: 1.5 below half load, 1 up to full, 0.5 up to
  // 1.25 and 0 above.
  void UpdateWeightKoefficient(float load);

 private:
  float maxStamina_ = 0.0f;
  float staminaLossTime_ = 1.0f;
  float staminaRegenerationTime_ = 1.0f;
  float staminaKoefficient_ = 1.0f;
  float disableStaminaKoefficient_ = 1.0f;
  float weightStaminaKoefficient_ = 1.0f;
  float currentStamina_ = 0.0f;
  int disableCount_ = 0;
};
