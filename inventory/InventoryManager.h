#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "player/weight/WeightHandler.h"

// Stand-in: the player's inventory. So far it only declares what the save
// system, the coin balance and the movement use: saving and loading the
// inventory records (nothing is written yet), the event for coins taken as an
// item, and the carried load with its event. The model, the hotbar and the
// records come with the inventory.
class InventoryManager : public engine::Component {
 public:
  static inline engine::Event<int> OnGettingMoney;
  // The carried load (current weight over the maximum) after every change.
  static inline engine::Event<float> OnChangeWeight;

  virtual void SaveInventoryData();
  virtual void LoadInventoryData();
  const WeightHandler& Weight() const { return weight_; }

 private:
  WeightHandler weight_;
};
