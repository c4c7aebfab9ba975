#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class InventoryManager;

// Stand-in: the player's body temperature (the message canvas finds it, the
// temperature need reads it). So far it keeps the inventory the hub gives it
// (whose clothes will warm the player) and its warmth offset is always 0
// degrees; clothes, bonfires and temperature zones come with the body
// temperature (so far nothing raises the freeze-zone events).
class PlayerTemperature : public engine::Component {
 public:
  // The player entered / left a zone colder than 0 degrees.
  static inline engine::Event<> OnEnterFreezeZone;
  static inline engine::Event<> OnExitFreezeZone;

  void Init(InventoryManager* inventory);
  InventoryManager* Inventory() const;
  // Degrees the clothes, a bonfire and zones add to the outside temperature.
  float Temperature() const { return 0.0f; }

 private:
  engine::Ref<InventoryManager> inventory_;
};
