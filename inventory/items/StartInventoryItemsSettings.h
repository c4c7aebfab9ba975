#pragma once

#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/FieldVisitor.h"
#include "inventory/slots/Slot.h"

// An authored set of slots: a start inventory (entry k for backpack position
// k) or a chest preset.
//
// A start inventory may also name entries that begin on the hotbar: entry
// HotbarEntries[n] of AddedItems is shown on hotbar entry n (not taken into
// the hands). Chests ignore that list.
class StartInventoryItemsSettings : public engine::Asset {
 public:
  std::vector<Slot> AddedItems;
  std::vector<int> HotbarEntries;

  void Fields(engine::FieldVisitor& v);
};
