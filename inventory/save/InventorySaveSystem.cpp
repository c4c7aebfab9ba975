/*
 * Moves slot collections between the inventory and the save store. Saving turns slots into a
 * Container record, keeps that in a member and writes it under its key. Loading feeds the store's
 * unreadable places and the capacities from SetCapacity into ToSlots as limits, then reports what
 * was repaired or dropped. SetCapacity therefore has to run before a load for its limits to count.
 */
#include "inventory/save/InventorySaveSystem.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/storage/Storage.h"
#include "inventory/ItemsList.h"

namespace {

engine::SaveStore& Saves() { return engine::Storage::Current().Saves(); }

}  // namespace

void InventorySaveSystem::Store(const char* key, const Container& record) {
  Saves().Save(key, record);
}

// The four clothes positions share clothesContainer_, so it holds just the one saved last.
void InventorySaveSystem::SaveClothes(const char* key, const Slot& slot) {
  clothesContainer_ = Container::FromSlot(slot);
  Store(key, clothesContainer_);
}

void InventorySaveSystem::SaveActiveSlotNumber(int number) {
  Saves().Save(ActiveSlotNumberFilename, number);
}

// Negative sizes become 0; with a hotbar of 0 the one held number accepted without a report is -1.
void InventorySaveSystem::SetCapacity(int backpackPositions, int hotbarPositions) {
  backpackPositions_ = std::max(backpackPositions, 0);
  hotbarPositions_ = std::max(hotbarPositions, 0);
}

std::vector<Slot> InventorySaveSystem::Load(const char* key, int separateUnits) const {
  std::vector<std::string> damagedPaths;
  const Container record = Saves().Load<Container>(key, Container{}, &damagedPaths);
  Container::Limits limits;
  limits.separateUnits = separateUnits;
  // "_itemsCounts[3]": entry 3 could not be read; the entry is left out.
  for (const std::string& path : damagedPaths) {
    // For "_itemsCounts[3]" parsing starts after the bracket and stops at "]", giving 3. Paths
    // such as "_position" belong to no entry and are passed over.
    const size_t open = path.find('[');
    if (open == std::string::npos || !path.starts_with("_items")) continue;
    limits.damagedEntries.push_back(std::strtoul(path.c_str() + open + 1, nullptr, 10));
  }
  std::vector<std::string> damage;
  std::vector<Slot> slots = record.ToSlots(ItemsList::Instance(), key, limits, &damage);
  if (!damage.empty()) {
    std::string reason;
    for (const std::string& d : damage) reason += (reason.empty() ? "" : "; ") + d;
    Saves().ReportDamaged(key, reason);
  }
  return slots;
}

std::vector<HotbarSlot> InventorySaveSystem::LoadHotbar() const {
  std::vector<HotbarSlot> slots;
  for (const Slot& slot : Load(HotbarSaveFilename, hotbarPositions_)) {
    slots.emplace_back(slot.GetItem(), slot.Quantity(), slot.Condition());
  }
  return slots;
}

std::vector<ClothSlot> InventorySaveSystem::LoadClothes(const char* key) const {
  std::vector<ClothSlot> slots;
  // A limit of 1 leaves out an entry claiming several units of a non-stackable garment.
  for (const Slot& slot : Load(key, 1)) slots.emplace_back(slot.GetItem(), slot.Quantity(), slot.Condition());
  return slots;
}

int InventorySaveSystem::LoadActiveSlotNumber() const {
  const int number = Saves().Load<int>(ActiveSlotNumberFilename, 0);
  // With 8 hotbar positions, 8 is reported and returned unchanged, while -5 is reported and
  // returned as -1.
  if (number < -1 || number >= hotbarPositions_) {
    Saves().ReportDamaged(ActiveSlotNumberFilename,
                          "the held item's hotbar position " + std::to_string(number) +
                              " is outside -1 to " + std::to_string(hotbarPositions_ - 1) +
                              "; nothing is taken into the hands");
    return number < -1 ? -1 : number;  // the inventory takes nothing from outside its hotbar
  }
  return number;
}
