#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class WeightView;

// Kilograms in one item collection (the player's backpack, a world
// container) against a capacity of the nominal maximum plus two bonuses
// (need effects, the rewarded video). The owner keeps the current weight in
// step by adding and removing as items move; every change raises
// OnChangeWeight with the load current / capacity, which may pass 1. One
// handler lives as long as its collection, since bonuses are applied to it
// and taken off it later.
class WeightHandler {
 public:
  // Weights within this many kilograms of a limit count as within it, so
  // that what was taken out always fits back in despite rounding.
  static constexpr float kWeightTolerance = 1e-3f;
  // True when `weight` does not exceed `limit` (with the tolerance above).
  static bool WithinLimit(float weight, float limit) { return weight <= limit + kWeightTolerance; }

  engine::Event<float> OnChangeWeight;  // the load

  WeightHandler() = default;
  explicit WeightHandler(float maxWeight) : maxWeight_(maxWeight) {}
  // Shows itself on `view` (when there is one).
  WeightHandler(WeightView* view, float maxWeight);
  // Lets its view go (the view may outlive it).
  ~WeightHandler();
  WeightHandler(const WeightHandler&) = delete;
  WeightHandler& operator=(const WeightHandler&) = delete;

  float MaxWeight() const { return maxWeight_ + additionalWeightBonus_ + rvWeightBonus_; }
  float CurrentWeight() const { return currentWeight_; }
  // current / maximum. With no capacity at all the load is 0 when nothing is
  // carried and 1 (full) otherwise.
  float WeightLoad() const;

  // A shop collection shows an empty bar; any other is shown and its load
  // raised.
  void SetWeightView(WeightView* view, bool isNotShop);
  void SetMaxWeight(float maxWeight) { maxWeight_ = maxWeight; }
  // Adds to the bonus from need effects; raises nothing.
  void ChangeWeightBonus(float value) { additionalWeightBonus_ += value; }
  void OnRVWeightBonus(float value);
  void OnFinishRVWeightBonus();
  void UpdateWeight(float weight);
  // A negative weight is logged as an error and added all the same.
  void AddWeight(float value);
  // A weight of 0 or less is logged as an error and taken off all the same.
  void RemoveWeight(float value);

 private:
  void RaiseLoad() { OnChangeWeight.Invoke(WeightLoad()); }

  engine::Ref<WeightView> view_;
  float maxWeight_ = 0.0f;
  float currentWeight_ = 0.0f;
  float additionalWeightBonus_ = 0.0f;
  float rvWeightBonus_ = 0.0f;
};
