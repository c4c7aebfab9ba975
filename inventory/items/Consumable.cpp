/*
 * Passes a resource's fields to a visitor, base item fields first.
 */
#include "inventory/items/Consumable.h"

#include "engine/data/FieldCodec.h"

void Consumable::Fields(engine::FieldVisitor& v) {
  Item::Fields(v);
  v.Field("Type", Type);
}
