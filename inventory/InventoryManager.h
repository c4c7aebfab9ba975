#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Stand-in: the player's inventory. So far it only declares what the save
// system and the coin balance use: saving and loading the inventory records
// (nothing is written yet) and the event for coins taken as an item. The
// model, the hotbar and the records come with the inventory.
class InventoryManager : public engine::Component {
 public:
  static inline engine::Event<int> OnGettingMoney;
  virtual void SaveInventoryData();
  virtual void LoadInventoryData();
};
