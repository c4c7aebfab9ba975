#include "inventory/usage/InventoryTrashHolder.h"

#include "inventory/items/Item.h"
#include "inventory/slots/Slot.h"

bool InventoryTrashHolder::TryToAddItem(const Slot& slot) {
  if (slot.IsEmpty()) return false;
  Item* item = slot.GetItem();
  if (item->IsStackable) {
    for (const auto& pending : trashItems_) {
      if (pending->GetItem() == item) {
        pending->AddQuantity(slot.Quantity());
        return true;
      }
    }
  }
  trashItems_.push_back(std::make_shared<Slot>(item, slot.Quantity(), slot.Condition()));
  return true;
}
