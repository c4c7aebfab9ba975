#pragma once

#include "inventory/items/Item.h"

// A repair kit for one category of items.
class Repair : public Item {
 public:
  ItemFilterType WhatICanRepair = ItemFilterType::Instrument;
  int RepairSize = 0;  // condition added to the repaired item
  int LossPerUse = 0;  // condition the kit loses per use

  Item* GetItem() override { return this; }
  Repair* GetRepair() override { return this; }

  void Fields(engine::FieldVisitor& v);
};
