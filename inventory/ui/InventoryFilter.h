#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Slot;

// Stand-in: the backpack's filter tabs. So far every item is shown (the
// backpack's own slots, in order); the tabs and their categories come with
// the inventory window.
class InventoryFilter : public engine::Component {
 public:
  engine::Event<> OnFilterChange;

  std::vector<std::shared_ptr<Slot>> GetFilteredItems(
      const std::vector<std::shared_ptr<Slot>>& backpack) const {
    return backpack;
  }
};
