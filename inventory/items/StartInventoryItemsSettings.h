#pragma once

#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/FieldVisitor.h"
#include "inventory/slots/Slot.h"

// An authored set of slots: a start inventory (entry k for backpack position
// k) or a chest preset.
class StartInventoryItemsSettings : public engine::Asset {
 public:
  std::vector<Slot> AddedItems;

  void Fields(engine::FieldVisitor& v) { v.Field("AddedItems", AddedItems); }
};
