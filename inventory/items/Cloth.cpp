/*
 * Passes a garment's fields to a visitor, base item fields first.
 */
#include "inventory/items/Cloth.h"

#include "engine/data/FieldCodec.h"

void Cloth::Fields(engine::FieldVisitor& v) {
  Item::Fields(v);
  v.Field("Type", Type);
  v.Field("Temperature", Temperature);
}
