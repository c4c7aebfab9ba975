#pragma once

#include <vector>

#include "core/IEventable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class InventoryManager;
class ClothSlot;

// Stand-in: the player's body temperature (the message canvas finds it, the
// temperature need reads it). So far its warmth offset is what the worn
// clothes give (the sum of their warmth, followed from the clothes'
// announcements and read once when the events are set); bonfires and
// temperature zones come with the body temperature (so far nothing raises
// the freeze-zone events).
class PlayerTemperature : public engine::Component, public IEventable {
 public:
  // The player entered / left a zone colder than 0 degrees.
  static inline engine::Event<> OnEnterFreezeZone;
  static inline engine::Event<> OnExitFreezeZone;

  void Init(InventoryManager* inventory);
  InventoryManager* Inventory() const;
  // Degrees the clothes, a bonfire and zones add to the outside temperature.
  float Temperature() const { return clothesTemperature_; }

  void SetEvents() override;
  void ClearEvents() override;
  void OnDestroy() override { ClearEvents(); }

 private:
  void OnClothesChanged(const std::vector<ClothSlot*>& clothes);

  engine::Ref<InventoryManager> inventory_;
  float clothesTemperature_ = 0.0f;
};
