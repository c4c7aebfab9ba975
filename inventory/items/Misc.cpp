/*
 * Passes a miscellaneous item's fields to a visitor, base fields first.
 */
#include "inventory/items/Misc.h"

#include "engine/data/FieldCodec.h"

void Misc::Fields(engine::FieldVisitor& v) {
  Item::Fields(v);
  v.Field("Type", Type);
}
