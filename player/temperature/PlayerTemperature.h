#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class InventoryManager;

// Stand-in: the player's body temperature. So far it only keeps the inventory
// the hub gives it (whose clothes will warm the player); the message canvas
// finds the component. The temperature model comes with the player's
// survival.
class PlayerTemperature : public engine::Component {
 public:
  void Init(InventoryManager* inventory);
  InventoryManager* Inventory() const;

 private:
  engine::Ref<InventoryManager> inventory_;
};
