/*
 * Passes a note's type, text keys and picture to a visitor, after the base item fields.
 */
#include "inventory/items/QuestItem.h"

#include "engine/data/FieldCodec.h"

void QuestItem::Fields(engine::FieldVisitor& v) {
  Item::Fields(v);
  v.Field("QuestType", QuestType);
  v.Field("LocalHeaderCode", LocalHeaderCode);
  v.Field("LocalDescCode", LocalDescCode);
  v.Field("ItemIcon", ItemIcon);
}
