#include "inventory/save/InventorySaveSystem.h"

#include "engine/storage/Storage.h"
#include "inventory/ItemsList.h"

namespace {

engine::SaveStore& Saves() { return engine::Storage::Current().Saves(); }

}  // namespace

void InventorySaveSystem::Store(const char* key, const Container& record) {
  Saves().Save(key, record);
}

void InventorySaveSystem::SaveClothes(const char* key, const Slot& slot) {
  clothesContainer_ = Container::FromSlot(slot);
  Store(key, clothesContainer_);
}

void InventorySaveSystem::SaveActiveSlotNumber(int number) {
  Saves().Save(ActiveSlotNumberFilename, number);
}

std::vector<Slot> InventorySaveSystem::Load(const char* key) {
  const Container record = Saves().Load<Container>(key, Container{});
  return record.ToSlots(ItemsList::Instance(), key);
}

std::vector<HotbarSlot> InventorySaveSystem::LoadHotbar() const {
  std::vector<HotbarSlot> slots;
  for (const Slot& slot : Load(HotbarSaveFilename)) {
    slots.emplace_back(slot.GetItem(), slot.Quantity(), slot.Condition());
  }
  return slots;
}

std::vector<ClothSlot> InventorySaveSystem::LoadClothes(const char* key) {
  std::vector<ClothSlot> slots;
  for (const Slot& slot : Load(key)) slots.emplace_back(slot.GetItem(), slot.Quantity(), slot.Condition());
  return slots;
}

int InventorySaveSystem::LoadActiveSlotNumber() const {
  return Saves().Load<int>(ActiveSlotNumberFilename, 0);
}
