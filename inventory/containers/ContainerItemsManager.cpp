/*
 * Runs the cycle of opening and closing one world container beside the backpack. SetContainer
 * lends the container's cells to the inventory, sizes the view and draws it; OnCloseInventory
 * hands copies of the cells back and ends the cycle. In between, weight questions and changes pass
 * to the current container; once it is closed or destroyed, the questions answer false and the
 * changes do nothing. Init must run first, since SetContainer returns at once without an
 * inventory.
 */
#include "inventory/containers/ContainerItemsManager.h"

#include "engine/data/FieldCodec.h"
#include "inventory/InventoryManager.h"
#include "inventory/containers/ItemsContainer.h"
#include "inventory/ui/ContainerItemsView.h"

void ContainerItemsManager::Fields(engine::FieldVisitor& v) { v.Field("_containerName", containerName_); }

void ContainerItemsManager::Init(InventoryManager* inventory, ContainerItemsView* view) {
  inventory_ = inventory;
  itemsView_ = view;
  if (view != nullptr) view->Init(this);
}

bool ContainerItemsManager::IsContainerOpen() const {
  // A container destroyed while open (a bag swept away) is open no more.
  return isContainerOpen_ && currentContainer_.Get() != nullptr && currentContainer_->IsAlive();
}

void ContainerItemsManager::SetContainer(ItemsContainer* container) {
  InventoryManager* inventory = inventory_.Get();
  if (container == nullptr || inventory == nullptr) return;
  // Another container still open gives its cells back first.
  if (IsContainerOpen() && currentContainer_.Get() != container) OnCloseInventory();
  currentContainer_ = container;
  isContainerOpen_ = true;
  if (engine::Text* title = containerName_.Get()) title->SetText(container->Name());
  // The cells go in before the view is sized, because ShownContainerCells counts from them.
  inventory->SetContainerSlots(container->ContainerSlots());
  ContainerItemsView* view = itemsView_.Get();
  if (view != nullptr) {
    view->UpdateGridSize(inventory->ShownContainerCells());
    view->SetEvents();
  }
  const ContainerType type = container->Type();
  container->SetWeightView(view, type == ContainerType::Trash || type == ContainerType::Predefined);
  inventory->UpdateContainerView();
  if (type == ContainerType::Random) OnOpenRandomChest.Invoke();
}

bool ContainerItemsManager::CheckContainerIsPlaceable() const {
  if (!IsContainerOpen()) return false;
  const ContainerType type = currentContainer_->Type();
  return type == ContainerType::Trash || type == ContainerType::Predefined;
}

bool ContainerItemsManager::CheckFreeSpaceForWeight(float weight) const {
  return IsContainerOpen() && currentContainer_->CheckAvailableWeight(weight);
}

void ContainerItemsManager::AddWeight(float weight) {
  if (IsContainerOpen()) currentContainer_->AddWeight(weight);
}

void ContainerItemsManager::RemoveWeight(float weight) {
  if (IsContainerOpen()) currentContainer_->RemoveWeight(weight);
}

void ContainerItemsManager::TakeAllClick() {
  if (InventoryManager* inventory = inventory_.Get()) inventory->TakeAllFromContainer();
}

void ContainerItemsManager::OnCloseInventory() {
  // Read before the flag drops; afterwards IsContainerOpen answers false whatever was open.
  const bool open = IsContainerOpen();
  isContainerOpen_ = false;
  if (ContainerItemsView* view = itemsView_.Get()) view->ClearEvents();
  InventoryManager* inventory = inventory_.Get();
  ItemsContainer* container = currentContainer_.Get();
  currentContainer_.Reset();
  if (!open || inventory == nullptr) {
    // Reached when nothing was open or the container was destroyed while open: the cells are
    // forgotten and no container gets them back.
    if (inventory != nullptr) inventory->ClearContainerSlots();
    return;
  }
  // Copied before the clear, which would otherwise leave CloseContainer an empty list.
  const auto cells = inventory->GetContainerSlots();
  inventory->ClearContainerSlots();
  container->CloseContainer(cells);
}
