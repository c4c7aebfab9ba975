/*
 * Switches a barrier's radius between two authored values according to whether a torch is held.
 * SetEvents resets the radius, subscribes to the inventory's static events and then inspects the
 * active slot. From then on the three handlers overwrite the radius, the last event winning, until
 * ClearEvents unsubscribes.
 */
#include "world/creatures/TorchMovementBarrier.h"

#include "engine/data/FieldCodec.h"
#include "inventory/InventoryManager.h"
#include "inventory/items/Item.h"
#include "inventory/slots/Slot.h"
#include "player/PlayerManager.h"

namespace AI {

void TorchMovementBarrier::Fields(engine::FieldVisitor& v) {
  v.Field("_activeRadius", activeRadius_);
  v.Field("_inactiveRadius", inactiveRadius_);
}

void TorchMovementBarrier::SetEvents() {
  // The reset comes first because the check below only ever raises the torch case; an empty slot,
  // a missing player or another item keeps this value.
  ResetRadius();
  if (!subscribed_) {
    InventoryManager::OnGettingTool.Add(this, &TorchMovementBarrier::OnGettingTool);
    InventoryManager::OnGettingWeapon.Add(this, &TorchMovementBarrier::OnGettingWeapon);
    InventoryManager::OnClearActiveSlot.Add(this, &TorchMovementBarrier::OnClearActiveSlot);
    subscribed_ = true;
  }
  // The events tell of later changes only, so an item already in hand has to be looked up.
  const PlayerManager* player = PlayerManager::Instance();
  const InventoryManager* inventory = player != nullptr ? player->Inventory() : nullptr;
  const Slot* held = inventory != nullptr ? inventory->ActiveSlot() : nullptr;
  Item* item = held != nullptr ? held->GetItem() : nullptr;
  if (item != nullptr && item->ItemType == ItemFilterType::Instrument) {
    if (const Tool* tool = item->GetTool(); tool != nullptr && tool->ToolType == Tool::ToolTypes::Torch) {
      radius_ = activeRadius_;
    }
  }
}

void TorchMovementBarrier::ClearEvents() {
  if (!subscribed_) return;
  InventoryManager::OnGettingTool.Remove(this, &TorchMovementBarrier::OnGettingTool);
  InventoryManager::OnGettingWeapon.Remove(this, &TorchMovementBarrier::OnGettingWeapon);
  InventoryManager::OnClearActiveSlot.Remove(this, &TorchMovementBarrier::OnClearActiveSlot);
  subscribed_ = false;
}

void TorchMovementBarrier::OnGettingTool(Tool::ToolTypes tool) {
  // Both radii default to 15, so a torch makes a difference only once the data sets them apart.
  radius_ = tool == Tool::ToolTypes::Torch ? activeRadius_ : inactiveRadius_;
}

void TorchMovementBarrier::OnGettingWeapon(Weapon*) { radius_ = inactiveRadius_; }

void TorchMovementBarrier::OnClearActiveSlot() { radius_ = inactiveRadius_; }

}  // namespace AI
