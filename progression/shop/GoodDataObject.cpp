/*
 * Reads a good's fields, works out its price in whole coins and checks that the good holds
 * together. The check uses ChargedPrice, so it follows the same rounding as the price shown.
 */
#include "progression/shop/GoodDataObject.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"
#include "engine/render/SpriteAsset.h"
#include "inventory/items/Item.h"

int GoodDataObject::ChargedPrice() const {
  // Written as a negated comparison so that NaN gives 0 too, like zero and negative prices.
  if (!(Price > 0.0f)) return 0;
  // Converting a float beyond the range of int is undefined behaviour, so large prices stop at the
  // largest int.
  if (Price >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(std::floor(Price));
}

void GoodDataObject::Fields(engine::FieldVisitor& v) {
  v.Field("Type", Type);
  v.Field("LocalName", LocalName);
  v.Field("LocalDesc", LocalDesc);
  v.Field("Icon", Icon);
  v.Field("Items", Items);
  v.Field("Counts", Counts);
  v.Field("PriceType", PriceType);
  v.Field("Price", Price);
}

void GoodDataObject::OnFieldsSet(engine::FieldContext& ctx) {
  // Each fault is reported without returning, so one load can name several.
  if (Items.size() != Counts.size()) {
    ctx.Error("Items and Counts have " + std::to_string(Items.size()) + " and " + std::to_string(Counts.size()) +
              " entries; they go in pairs");
  }
  if (Items.empty()) ctx.Error("a good holds at least one item");
  for (size_t i = 0; i < Items.size(); ++i) {
    if (!Items[i]) ctx.Error("item " + std::to_string(i) + " names no item");
  }
  for (size_t i = 0; i < Counts.size(); ++i) {
    if (Counts[i] < 1) ctx.Error("count " + std::to_string(i) + " is at least 1");
  }
  // A price of 0.5 rounds down to 0 and is refused, while 1.0 passes. Goods given for a video may
  // leave Price at 0.
  if (PriceType == PriceTypes::GameCurrency && ChargedPrice() < 1) {
    ctx.Error("a good sold for coins costs at least one whole coin (Price " + std::to_string(Price) + ")");
  }
}
