#include "inventory/ui/InventoryItemContextMenu.h"

#include "inventory/InventoryManager.h"

ItemUsageController* InventoryItemContextMenu::Usage() {
  if (!usageController_) {
    usageController_ = std::make_unique<ItemUsageController>(GetComponent<InventoryManager>());
  }
  return usageController_.get();
}
