#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class Slot;

// Stand-in: what the player throws away. So far it collects the thrown items
// (a stackable item joins its pending stack) and keeps them; dropping them as
// a bag in front of the player when the inventory closes comes with world
// containers.
class InventoryTrashHolder : public engine::Component {
 public:
  // False for an empty slot; otherwise the slot is kept and the result true.
  bool TryToAddItem(const Slot& slot);
  void OnCloseInventory() {}
  const std::vector<std::shared_ptr<Slot>>& TrashItems() const { return trashItems_; }

 private:
  std::vector<std::shared_ptr<Slot>> trashItems_;
};
