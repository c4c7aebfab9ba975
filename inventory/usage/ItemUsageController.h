#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "player/needs/ConsumeResult.h"

class InventoryManager;
class ContextMenuView;
class Item;
class Slot;

// What using an item means, for a tap, a hotbar button or a drop on the
// character:
//  - food is offered to the needs through OnConsume; every need controller
//    answers at once, during the raise, and one unit is eaten when at least
//    one of them took it (OnConsumeFood or OnConsumeDrink tells which sound
//    fits); when none takes it nothing happens at all;
//  - a garment is worn;
//  - a tool, or a weapon that is not ammunition, is taken into the hands,
//    unless it is what is held already (same item and condition) or less
//    than ChangingWeaponMinDelay seconds of game time passed since the last
//    switch (the first switch is allowed once that much game time has run);
//  - anything else does nothing.
// A passed context menu is closed afterwards. Repair applies a repair kit.
class ItemUsageController {
 public:
  // A food offered to the needs: each listener answers through the callback
  // before the raise returns.
  static inline engine::Event<Slot*, std::function<void(ConsumeResult)>> OnConsume;
  // One unit was eaten (its hunger value above its thirst value) or drunk.
  static inline engine::Event<> OnConsumeFood;
  static inline engine::Event<> OnConsumeDrink;

  // The share of full at which a need takes no more food.
  static constexpr float UsageHighLimit = 0.99f;
  // Game seconds between two switches of the held item.
  static constexpr float ChangingWeaponMinDelay = 0.5f;

  explicit ItemUsageController(InventoryManager* inventory);

  void Use(Slot* slot, ContextMenuView* contextView);

  // The kit loses its LossPerUse and the repaired item gains the kit's
  // RepairSize (both kept within 0..100), then the inventory redraws. Both
  // changes land on the backpack slots behind the given slots, so repairing
  // through a hotbar entry or a worn garment lasts. Nothing happens unless
  // `repairTool` holds a Repair kit and `whoRepaired` an item.
  void Repair(Slot* repairTool, Slot* whoRepaired);

  // True for what using takes into the hands: exactly a Tool, or exactly a
  // Weapon that is not ammunition.
  static bool TakesIntoHands(const Item& item);

  // Game time (seconds since start) of the last switch of the held item.
  double LastChangingWeaponTime() const { return lastChangingWeaponTime_; }

 private:
  void Consume(Slot* slot);
  void TakeIntoHands(Slot* slot);

  engine::Ref<InventoryManager> inventory_;
  double lastChangingWeaponTime_ = 0.0;
  // The slot of the use in progress; cleared once its unit was eaten, so a
  // late answer cannot eat a second one.
  Slot* lastUsedSlot_ = nullptr;
  bool itemWasUseful_ = false;
};
