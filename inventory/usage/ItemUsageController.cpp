#include "inventory/usage/ItemUsageController.h"

#include <typeinfo>

#include "inventory/InventoryManager.h"
#include "inventory/items/Cloth.h"
#include "inventory/items/Tool.h"
#include "inventory/items/Weapon.h"

ItemUsageController::ItemUsageController(InventoryManager* inventory) : inventory_(inventory) {}

void ItemUsageController::Use(Slot* slot, ContextMenuView* contextView) {
  InventoryManager* inventory = inventory_.Get();
  if (inventory == nullptr || slot == nullptr || slot->IsEmpty()) return;
  Item* item = slot->GetItem();
  const std::type_info& kind = typeid(*item);
  if (kind == typeid(Cloth)) {
    inventory->WearClothItem(slot);
    return;
  }
  if (!TakesIntoHands(*item)) return;
  const Slot* held = inventory->ActiveSlot();
  if (held != nullptr && held->GetItem() == item && held->Condition() == slot->Condition()) return;
  inventory->TakeActiveItem(slot);
}

bool ItemUsageController::TakesIntoHands(const Item& item) {
  const std::type_info& kind = typeid(item);
  return kind == typeid(Tool) ||
         (kind == typeid(Weapon) && item.ItemType != ItemFilterType::Ammunition);
}
