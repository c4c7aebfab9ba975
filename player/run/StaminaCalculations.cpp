/*
 * Derives the stamina maximum on request as a base times three factors, so a changed factor counts
 * at once. The weight and switch-off setters leave the current stamina alone; the next
 * CalculateSprint cuts it to the new maximum.
 */
#include "player/run/StaminaCalculations.h"

#include <algorithm>

StaminaCalculations::StaminaCalculations(float maxStamina, float staminaLossTime,
                                         float staminaRegenerationTime)
    : maxStamina_(maxStamina),
      staminaLossTime_(staminaLossTime),
      staminaRegenerationTime_(staminaRegenerationTime),
      currentStamina_(maxStamina) {}

float StaminaCalculations::MaxStamina() const {
  return maxStamina_ * staminaKoefficient_ * disableStaminaKoefficient_ * weightStaminaKoefficient_;
}

void StaminaCalculations::CalculateSprint(bool isSprint, float deltaTime) {
  const float maximum = MaxStamina();
  if (isSprint && currentStamina_ > 0.0f) {
    // The rate scales with the maximum, so the time from full to empty stays the same. With a loss
    // time of 5, a maximum of 100 loses 2 in 0.1 s and a maximum of 50 loses 1.
    currentStamina_ -= deltaTime * maximum / staminaLossTime_;
  } else {
    currentStamina_ += deltaTime * maximum / staminaRegenerationTime_;
  }
  currentStamina_ = std::min(currentStamina_, maximum);
}

void StaminaCalculations::ChangeStaminaKoefficient(float value) {
  const float oldMaximum = MaxStamina();
  staminaKoefficient_ += value;
  const float newMaximum = MaxStamina();
  // A share of no maximum (or of one that effects pushed below zero) means
  // nothing: the stamina is kept, within what the new maximum allows.
  if (oldMaximum > 0.0f && newMaximum > 0.0f) {
    // At 50 of 100, a value of -0.2 gives a new maximum of 80 and a current stamina of 40.
    currentStamina_ = currentStamina_ / oldMaximum * newMaximum;
  }
  currentStamina_ = std::min(currentStamina_, std::max(newMaximum, 0.0f));
}

void StaminaCalculations::DisableStamina() {
  ++disableCount_;
  disableStaminaKoefficient_ = 0.0f;
}

void StaminaCalculations::EnableStamina() {
  if (disableCount_ > 0) --disableCount_;
  // After two DisableStamina calls the first EnableStamina leaves the count at 1 and the factor at
  // 0; the second restores 1.
  disableStaminaKoefficient_ = disableCount_ > 0 ? 0.0f : 1.0f;
}

void StaminaCalculations::UpdateWeightKoefficient(float load) {
  if (load < 0.5f) {
    weightStaminaKoefficient_ = 1.5f;
  } else if (load <= 1.0f) {
    weightStaminaKoefficient_ = 1.0f;
  } else if (load <= 1.25f) {
    weightStaminaKoefficient_ = 0.5f;
  } else {
    weightStaminaKoefficient_ = 0.0f;
  }
}
