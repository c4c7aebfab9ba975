/*
 * Ties the members of a receipt and its resource lists to the field names used in the data, and
 * reports an error for each value that breaks the rules a craft relies on.
 */
#include "inventory/craft/Receipt.h"

#include <string>

#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"
#include "inventory/items/Item.h"

void ReceiptResource::Fields(engine::FieldVisitor& v) {
  v.Field("Items", Items);
  v.Field("Counts", Counts);
}

void Receipt::Fields(engine::FieldVisitor& v) {
  v.Field("CraftCategory", CraftCategory);
  v.Field("CraftedItem", CraftedItem);
  v.Field("CraftItemCount", CraftItemCount);
  v.Field("Resources", Resources);
  v.Field("LocalDesc", LocalDesc);
  v.Field("CraftMinutes", CraftMinutes);
  v.Field("MinLevel", MinLevel);
  v.Field("IsBuildedItem", IsBuildedItem);
  v.Field("IsNeedKnife", IsNeedKnife);
  v.Field("KnifeConditionLoss", KnifeConditionLoss);
  v.Field("IsNeedBonfire", IsNeedBonfire);
  v.Field("IsNeedWorkbench", IsNeedWorkbench);
}

void Receipt::OnFieldsSet(engine::FieldContext& ctx) {
  if (!CraftedItem) ctx.Error("a receipt names the item it makes (CraftedItem)");
  if (CraftItemCount < 1) ctx.Error("CraftItemCount is at least 1");
  if (IsBuildedItem && CraftItemCount != 1) ctx.Error("a built receipt makes one structure");
  // The clock refuses skips shorter than a minute.
  if (CraftMinutes < 1) ctx.Error("CraftMinutes is at least 1");
  // Zero passes, so a receipt can need a knife without wearing it.
  if (KnifeConditionLoss < 0) ctx.Error("KnifeConditionLoss is not negative");
  // Position i in one list belongs to position i in the other. With 3 items and 2 counts the craft
  // row would pair only the first two and show no counter for the third.
  if (Resources.Items.size() != Resources.Counts.size()) {
    ctx.Error("Resources.Items and Resources.Counts have " + std::to_string(Resources.Items.size()) +
              " and " + std::to_string(Resources.Counts.size()) + " entries; they go in pairs");
  }
  // Two empty lists pass the size check above, since 0 equals 0, and a row without counters counts
  // as having its resources ready.
  if (Resources.Items.empty()) ctx.Error("a receipt takes at least one resource");
  for (size_t i = 0; i < Resources.Items.size(); ++i) {
    if (!Resources.Items[i]) ctx.Error("resource " + std::to_string(i) + " names no item");
  }
  // Each list is walked by its own size, so neither loop reads past an end when the lengths
  // differ.
  for (size_t i = 0; i < Resources.Counts.size(); ++i) {
    if (Resources.Counts[i] < 1) ctx.Error("resource " + std::to_string(i) + " takes at least 1 unit");
  }
}
