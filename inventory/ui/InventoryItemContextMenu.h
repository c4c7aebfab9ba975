#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "inventory/usage/ItemUsageController.h"

// Stand-in: the taps on inventory items. So far it only owns the item-use
// controller (made with the inventory beside it); taps, double taps and the
// menu's buttons come with the context menu.
class InventoryItemContextMenu : public engine::Component {
 public:
  ItemUsageController* Usage();

 private:
  std::unique_ptr<ItemUsageController> usageController_;
};
