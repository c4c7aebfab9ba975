/*
 * Passes a tool's fields to a visitor, base item fields first.
 */
#include "inventory/items/Tool.h"

#include "engine/data/FieldCodec.h"

void Tool::Fields(engine::FieldVisitor& v) {
  Item::Fields(v);
  v.Field("ToolType", ToolType);
}
