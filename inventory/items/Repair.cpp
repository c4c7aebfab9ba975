/*
 * Passes a repair kit's target category and amounts to a visitor, base fields first.
 */
#include "inventory/items/Repair.h"

#include "engine/data/FieldCodec.h"

void Repair::Fields(engine::FieldVisitor& v) {
  Item::Fields(v);
  v.Field("WhatICanRepair", WhatICanRepair);
  v.Field("RepairSize", RepairSize);
  v.Field("LossPerUse", LossPerUse);
}
