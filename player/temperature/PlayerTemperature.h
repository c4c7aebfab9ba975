#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class InventoryManager;

// Stand-in: the player's body temperature (the message canvas finds it, the
// temperature need reads it). So far it keeps the inventory the hub gives it
// (whose clothes will warm the player) and its warmth offset is always 0
// degrees; clothes, bonfires and temperature zones come with the body
// temperature.
class PlayerTemperature : public engine::Component {
 public:
  void Init(InventoryManager* inventory);
  InventoryManager* Inventory() const;
  // Degrees the clothes, a bonfire and zones add to the outside temperature.
  float Temperature() const { return 0.0f; }

 private:
  engine::Ref<InventoryManager> inventory_;
};
