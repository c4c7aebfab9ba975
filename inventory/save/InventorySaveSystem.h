#pragma once

#include <memory>
#include <vector>

#include "inventory/save/Container.h"
#include "inventory/slots/ClothSlot.h"
#include "inventory/slots/HotbarSlot.h"

// The player's inventory on disk: six Container records (backpack, hotbar,
// four clothes positions) under fixed keys and the held entry's number as a
// plain int. Loads give unlinked slots in record order; re-linking mirrors
// to the backpack is the inventory's job.
class InventorySaveSystem {
 public:
  static constexpr const char* InventorySaveFilename = "InventorySlots";
  static constexpr const char* HotbarSaveFilename = "HotbarSlots";
  static constexpr const char* ClothesHeadSaveFilename = "ClothesHeadSlots";
  static constexpr const char* ClothesBodySaveFilename = "ClothesBodySlots";
  static constexpr const char* ClothesLegsSaveFilename = "ClothesLegsSlots";
  static constexpr const char* ClothesFeetSaveFilename = "ClothesFeetSlots";
  static constexpr const char* ActiveSlotNumberFilename = "ActiveSlotNumber";

  template <class SlotPointers>
  void SaveInventory(const SlotPointers& slots) {
    inventoryContainer_ = Container::FromSlots(slots);
    Store(InventorySaveFilename, inventoryContainer_);
  }
  template <class SlotPointers>
  void SaveHotbar(const SlotPointers& slots) {
    hotbarContainer_ = Container::FromSlots(slots);
    Store(HotbarSaveFilename, hotbarContainer_);
  }
  void SaveHeadClothes(const Slot& slot) { SaveClothes(ClothesHeadSaveFilename, slot); }
  void SaveBodyClothes(const Slot& slot) { SaveClothes(ClothesBodySaveFilename, slot); }
  void SaveLegsClothes(const Slot& slot) { SaveClothes(ClothesLegsSaveFilename, slot); }
  void SaveFeetClothes(const Slot& slot) { SaveClothes(ClothesFeetSaveFilename, slot); }
  void SaveActiveSlotNumber(int number);

  // The positions of the collections: a loaded record may hold no more units
  // of a non-stackable item in one entry than the collection has positions,
  // and the held item's number must be a hotbar position (or -1).
  void SetCapacity(int backpackPositions, int hotbarPositions);

  // One slot per loadable entry, without links (see Container::ToSlots); a
  // missing record loads as an empty list. What cannot be loaded is left out
  // and reported to the store as damage.
  std::vector<Slot> LoadInventory() const { return Load(InventorySaveFilename, backpackPositions_); }
  std::vector<HotbarSlot> LoadHotbar() const;
  std::vector<ClothSlot> LoadHeadCloth() const { return LoadClothes(ClothesHeadSaveFilename); }
  std::vector<ClothSlot> LoadBodyCloth() const { return LoadClothes(ClothesBodySaveFilename); }
  std::vector<ClothSlot> LoadLegsCloth() const { return LoadClothes(ClothesLegsSaveFilename); }
  std::vector<ClothSlot> LoadFeetCloth() const { return LoadClothes(ClothesFeetSaveFilename); }
  // 0 when the record is missing; a number outside -1 and the hotbar's
  // positions is reported as damage (and takes nothing into the hands).
  int LoadActiveSlotNumber() const;

 private:
  static void Store(const char* key, const Container& record);
  void SaveClothes(const char* key, const Slot& slot);
  std::vector<Slot> Load(const char* key, int separateUnits) const;
  std::vector<ClothSlot> LoadClothes(const char* key) const;

  int backpackPositions_ = Container::Limits::kMaxUnits;
  int hotbarPositions_ = Container::Limits::kMaxUnits;
  Container inventoryContainer_;
  Container clothesContainer_;
  Container hotbarContainer_;
};
