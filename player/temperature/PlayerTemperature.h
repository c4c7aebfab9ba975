#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class InventoryManager;

// Stand-in: the body temperature. So far it only keeps the inventory the hub
// gives it (whose clothes will warm the player); the temperature itself comes
// with survival.
class PlayerTemperature : public engine::Component {
 public:
  void Init(InventoryManager* inventory);
  InventoryManager* Inventory() const;

 private:
  engine::Ref<InventoryManager> inventory_;
};
