#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "inventory/weight/WeightHandler.h"

// Stand-in: the player's inventory. So far it only declares what the save
// system, the coin balance and the needs use: saving and loading the
// inventory records (nothing is written yet), the event for coins taken as
// an item, and the weight handler with the load event. The model, the
// hotbar and the records come with the inventory.
class InventoryManager : public engine::Component {
 public:
  static inline engine::Event<int> OnGettingMoney;
  // The carried load (current / maximum weight) after every change.
  static inline engine::Event<float> OnChangeWeight;

  WeightHandler* Weight() const { return weightHandler_.get(); }

  virtual void SaveInventoryData();
  virtual void LoadInventoryData();

 private:
  std::unique_ptr<WeightHandler> weightHandler_ = std::make_unique<WeightHandler>();
};
