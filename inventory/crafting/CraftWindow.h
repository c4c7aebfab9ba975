#pragma once

#include "engine/scene/Component.h"

class InventoryManager;

// Stand-in: the crafting window. So far it only takes the calls the inventory
// makes; the receipts, their rows and the craft itself come with crafting.
class CraftWindow : public engine::Component {
 public:
  void Init(InventoryManager* inventory) {}
  void UpdateReceipts() {}
  void UpdateConditions() {}
};
