#pragma once

// Stand-in: the carried weight of one slot collection. So far it only
// answers the load (current weight over the maximum) the movement reads; the
// weights of the slots, the bonuses and the view come with the inventory.
class WeightHandler {
 public:
  float MaxWeight() const { return maxWeight_; }
  float CurrentWeight() const { return currentWeight_; }
  // Current weight over the maximum (0 while there is no maximum).
  float WeightLoad() const { return maxWeight_ > 0.0f ? currentWeight_ / maxWeight_ : 0.0f; }

 private:
  float maxWeight_ = 0.0f;
  float currentWeight_ = 0.0f;
};
