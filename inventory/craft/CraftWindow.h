#pragma once

#include "engine/scene/Component.h"

class InventoryManager;

// Stand-in: the craft window. So far it takes the calls the inventory makes
// (nothing happens), keeps the tab asked for, and answers the hub's request to
// craft the chosen building, refusing it (there are no receipts yet);
// receipts, their rows,
// crafting and the time skip they start come with crafting.
class CraftWindow : public engine::Component {
 public:
  void Init(InventoryManager* inventory) {}
  void UpdateReceipts() {}
  void UpdateConditions() {}
  // Starts the craft of the chosen receipt; true when it started.
  virtual bool TryCraftItem() { return false; }
  // Shows the receipts of a tab (0 building, ..., 4 cooking); so far only
  // the choice is kept.
  void CraftCategoryButton(int tab) { currentCategory_ = tab; }
  int CurrentCategory() const { return currentCategory_; }

 private:
  int currentCategory_ = 0;
};
