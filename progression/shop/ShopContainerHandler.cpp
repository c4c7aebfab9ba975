#include "progression/shop/ShopContainerHandler.h"

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/storage/Storage.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemsList.h"
#include "inventory/containers/ContainerItemsManager.h"
#include "inventory/containers/ItemsContainer.h"
#include "player/PlayerManager.h"

namespace {

engine::SaveStore& Saves() { return engine::Storage::Current().Saves(); }

// The inventory's bridge while it shows `box`, else null.
InventoryManager* InventoryShowing(const ItemsContainer* box) {
  PlayerManager* player = PlayerManager::Instance();
  InventoryManager* inventory = player != nullptr ? player->Inventory() : nullptr;
  const ContainerItemsManager* bridge = inventory != nullptr ? inventory->ContainerBridge() : nullptr;
  if (bridge == nullptr || !bridge->IsContainerOpen() || bridge->CurrentContainer() != box) return nullptr;
  return inventory;
}

}  // namespace

void ShopContainerHandler::Fields(engine::FieldVisitor& v) {
  v.Field("_saveShopPrefix", saveShopPrefix_);
}

void ShopContainerHandler::Awake() { itemsContainer_ = GetComponent<ItemsContainer>(); }

std::vector<Slot> ShopContainerHandler::CreateSlots(const ::Container& record) const {
  // Each unit comes back with the condition it was saved with: a worn tool
  // left in the box is not repaired by a reload.
  return record.ToSlots(ItemsList::Instance(), saveShopPrefix_);
}

void ShopContainerHandler::Save() {
  ItemsContainer* box = itemsContainer_.Get();
  // Before the box has read its record there is nothing of its own to keep.
  if (box == nullptr || !box->IsFilled()) return;
  if (ItemsList::Instance() == nullptr) {
    engine::Log::Error("The scene has no item catalogue: the delivery box is not saved");
    return;
  }
  if (InventoryManager* inventory = InventoryShowing(box)) {
    // Open beside the inventory: its cells there are what it holds now.
    shopContainer_ = ::Container::FromSlots(RecordMaxWeight, inventory->GetContainerSlots(), engine::Vec3(0.0f),
                                            engine::Vec3(0.0f), true);
  } else {
    shopContainer_ = ::Container::FromSlots(RecordMaxWeight, box->ContainerSlots(), engine::Vec3(0.0f),
                                            engine::Vec3(0.0f), true);
  }
  Saves().Save(saveShopPrefix_, shopContainer_);
}

void ShopContainerHandler::Load() {
  ItemsContainer* box = itemsContainer_.Get();
  if (box == nullptr) return;
  ::Container record;
  if (Saves().Exists(saveShopPrefix_)) record = Saves().Load<::Container>(saveShopPrefix_, ::Container{});
  if (ItemsList::Instance() == nullptr && !record.IDs().empty()) {
    engine::Log::Error("The scene has no item catalogue: the delivery box cannot be read and stays empty");
    record = ::Container{};
  }
  shopContainer_ = record;
  box->CreateContainer(CreateSlots(record));
}
