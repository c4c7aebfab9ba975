#pragma once

#include "engine/scene/Component.h"

class InventoryManager;
class ContainerItemsView;

// Stand-in: the open-container side of the inventory window. So far no
// container is ever open; opening, closing and taking all come with world
// containers.
class ContainerItemsManager : public engine::Component {
 public:
  void Init(InventoryManager* inventory, ContainerItemsView* view) {}
  void OnCloseInventory() {}
  bool IsContainerOpen() const { return false; }
};
