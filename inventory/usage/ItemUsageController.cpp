/*
 * Decides by the kind of item what a use does, and applies repair kits. Use checks the slot and
 * the inventory before it branches, and the private steps rely on that. It also records the slot
 * in lastUsedSlot_ before Consume runs, because the answers to the food offer are matched against
 * it. Repair is a separate entry with checks of its own.
 */
#include "inventory/usage/ItemUsageController.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/runtime/Time.h"
#include "inventory/InventoryManager.h"
#include "inventory/items/Cloth.h"
#include "inventory/items/Food.h"
#include "inventory/items/Repair.h"
#include "inventory/items/Tool.h"
#include "inventory/items/Weapon.h"
#include "inventory/ui/ContextMenuView.h"

ItemUsageController::ItemUsageController(InventoryManager* inventory) : inventory_(inventory) {}

void ItemUsageController::Use(Slot* slot, ContextMenuView* contextView) {
  if (slot != nullptr && !slot->IsEmpty() && inventory_) {
    lastUsedSlot_ = slot;
    // Compared by exact type: an item of a class derived from Food or Cloth would match no branch
    // here.
    const std::type_info& kind = typeid(*slot->GetItem());
    if (kind == typeid(Food)) {
      Consume(slot);
    } else if (kind == typeid(Cloth)) {
      inventory_->WearClothItem(slot);
    } else if (TakesIntoHands(*slot->GetItem())) {
      TakeIntoHands(slot);
    }
  }
  // Closed even when the slot was null or empty, or the use had no effect.
  if (contextView != nullptr) contextView->HidePanel();
}

void ItemUsageController::Consume(Slot* slot) {
  itemWasUseful_ = false;
  if (!OnConsume.HasListeners()) return;
  Slot* const used = slot;
  bool announced = false;
  OnConsume.Invoke(slot, [this, used, &announced](ConsumeResult result) {
    // Answers after this use ended (its unit eaten, or another use begun)
    // change nothing.
    if (result != ConsumeResult::Apply || lastUsedSlot_ != used) return;
    // Several needs may take the same food, but its sound is announced once. Hunger 10 and thirst
    // 30 count as a drink, and so do equal values.
    if (!announced) {
      announced = true;
      if (used->GetRestoreValue(NeedType::Hunger) > used->GetRestoreValue(NeedType::Thirst)) {
        OnConsumeFood.Invoke();
      } else {
        OnConsumeDrink.Invoke();
      }
    }
    itemWasUseful_ = true;
  });
  if (!itemWasUseful_) return;
  // Forgotten first: whatever the deletion sets off cannot count as a
  // second answer to this use.
  lastUsedSlot_ = nullptr;
  if (inventory_) inventory_->DeleteItem(slot, 1);
}

void ItemUsageController::TakeIntoHands(Slot* slot) {
  InventoryManager* inventory = inventory_.Get();
  const double now = engine::Time::TimeSinceStart();
  // A switch at 10.0 s blocks the next up to and including 10.5 s. Refused attempts do not extend
  // the wait, as the time is stored only after a real switch.
  if (now - lastChangingWeaponTime_ <= ChangingWeaponMinDelay) return;
  const Slot* held = inventory->ActiveSlot();
  // Slots are not compared themselves: a second copy with the same item and condition counts as
  // already held.
  if (held != nullptr && held->GetItem() == slot->GetItem() &&
      held->Condition() == slot->Condition()) {
    return;
  }
  inventory->TakeActiveItem(slot);
  lastChangingWeaponTime_ = now;
}

void ItemUsageController::Repair(Slot* repairTool, Slot* whoRepaired) {
  InventoryManager* inventory = inventory_.Get();
  if (inventory == nullptr || repairTool == nullptr || whoRepaired == nullptr ||
      repairTool->IsEmpty() || whoRepaired->IsEmpty()) {
    return;
  }
  // The leading :: is needed because inside this class the plain name Repair means the method.
  auto* kit = dynamic_cast<::Repair*>(repairTool->GetItem());
  if (kit == nullptr) {
    engine::Log::Error("The item " + repairTool->GetItem()->Name() + " is no repair kit");
    return;
  }
  // A mirror (hotbar entry, worn garment) is redrawn from its backpack slot
  // on every refresh: the changes go to the backpack slots themselves.
  Slot* toolSlot = repairTool->LinkedSlot() != nullptr ? repairTool->LinkedSlot() : repairTool;
  Slot* target = whoRepaired->LinkedSlot() != nullptr ? whoRepaired->LinkedSlot() : whoRepaired;
  toolSlot->ChangeCondition(-kit->LossPerUse);
  target->ChangeCondition(kit->RepairSize);
  inventory->RefreshInventoryView();
}

bool ItemUsageController::TakesIntoHands(const Item& item) {
  const std::type_info& kind = typeid(item);
  // Ammunition is a Weapon by class too, so only its ItemType tells it apart.
  return kind == typeid(Tool) ||
         (kind == typeid(Weapon) && item.ItemType != ItemFilterType::Ammunition);
}
