#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

class InventoryManager;
class ContainerItemsView;
class ItemsContainer;

// The open-container side of the inventory window: which world container is
// open beside the backpack, its title, its weight and kind. Opening hands
// the container's cells to the inventory (which edits them in place);
// closing the inventory closes the container with the inventory's copies of
// its cells.
class ContainerItemsManager : public engine::Component {
 public:
  // The daily chest was opened (the tutorial's hints listen).
  static inline engine::Event<> OnOpenRandomChest;

  void Init(InventoryManager* inventory, ContainerItemsView* view);
  // The inventory window opens with `container` beside it.
  void SetContainer(ItemsContainer* container);
  // True only for dropped bags and authored boxes: only they take items.
  bool CheckContainerIsPlaceable() const;
  bool CheckFreeSpaceForWeight(float weight) const;
  void AddWeight(float weight);
  void RemoveWeight(float weight);
  void TakeAllClick();
  // The inventory closes: the open container takes back its cells.
  void OnCloseInventory();

  bool IsContainerOpen() const;
  ItemsContainer* CurrentContainer() const { return currentContainer_.Get(); }
  ContainerItemsView* View() const { return itemsView_.Get(); }

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<engine::Text> containerName_;
  engine::Ref<InventoryManager> inventory_;
  engine::Ref<ItemsContainer> currentContainer_;
  engine::Ref<ContainerItemsView> itemsView_;
  bool isContainerOpen_ = false;
};
