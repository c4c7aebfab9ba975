#pragma once

#include "engine/core/Event.h"

// Stand-in: the carried weight of one slot collection. So far the current
// weight, the maximum with the need effects' bonus and the load; the view,
// the rewarded bonus and adding and removing weight come with the inventory.
class WeightHandler {
 public:
  engine::Event<float> OnChangeWeight;  // the load

  WeightHandler() = default;
  explicit WeightHandler(float maxWeight) : maxWeight_(maxWeight) {}
  WeightHandler(const WeightHandler&) = delete;
  WeightHandler& operator=(const WeightHandler&) = delete;

  float MaxWeight() const { return maxWeight_ + additionalWeightBonus_; }
  float CurrentWeight() const { return currentWeight_; }
  // current / maximum; 0 while there is no maximum.
  float WeightLoad() const { return MaxWeight() > 0.0f ? currentWeight_ / MaxWeight() : 0.0f; }

  // Adds to the bonus from need effects; raises nothing.
  void ChangeWeightBonus(float value) { additionalWeightBonus_ += value; }
  void SetMaxWeight(float maxWeight) { maxWeight_ = maxWeight; }
  void UpdateWeight(float weight) {
    currentWeight_ = weight;
    OnChangeWeight.Invoke(WeightLoad());
  }

 private:
  float maxWeight_ = 0.0f;
  float currentWeight_ = 0.0f;
  float additionalWeightBonus_ = 0.0f;
};
