#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "inventory/save/Container.h"

class ItemsContainer;
class Slot;

// Keeps the shop's delivery box (the ItemsContainer of kind Shop on the same
// object) in its own record, "ShopContainer": a Container of maximum weight
// 1000 at zero position and angle with the shop flag set, each unit with its
// condition. The box loads it when its scene starts; the shop writes it after
// every delivery and the inventory with every full save of the game.
class ShopContainerHandler : public engine::Component {
 public:
  static constexpr const char* SaveKey = "ShopContainer";
  static constexpr float RecordMaxWeight = 1000.0f;

  ItemsContainer* Container() const { return itemsContainer_.Get(); }
  // The record written last (empty before the first save).
  const ::Container& LastRecord() const { return shopContainer_; }

  // Writes what the box holds now (an open box: what its cells show).
  void Save();
  // Fills the box from the record; without one (or with one that cannot be
  // read) it is empty.
  void Load();
  // The record's entries as slots, each with its saved condition; entries
  // naming no item of the catalogue, or with counts out of range, are left
  // out (and logged).
  std::vector<Slot> CreateSlots(const ::Container& record) const;

  void Awake() override;
  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<ItemsContainer> itemsContainer_;
  ::Container shopContainer_;
  std::string saveShopPrefix_ = SaveKey;
};
