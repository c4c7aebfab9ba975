/*
 * Passes a preset's slots and hotbar entry indices to a visitor.
 */
#include "inventory/items/StartInventoryItemsSettings.h"

#include "engine/data/FieldCodec.h"

void StartInventoryItemsSettings::Fields(engine::FieldVisitor& v) {
  v.Field("AddedItems", AddedItems);
  v.Field("HotbarEntries", HotbarEntries);
}
