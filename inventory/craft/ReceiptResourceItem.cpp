/*
 * Fills one resource counter of a receipt: Init sets the item, icon and needed amount, and
 * UpdateCounters can then refresh the held amount alone.
 */
#include "inventory/craft/ReceiptResourceItem.h"

#include <string>

#include "engine/data/FieldCodec.h"
#include "inventory/items/Item.h"

void ReceiptResourceItem::Init(Item* item, int current, int total) {
  item_ = item;
  if (engine::Image* icon = resourceIcon_.Get(); icon != nullptr && item != nullptr) icon->SetSprite(item->Icon);
  // The total must be stored before UpdateCounters, which prints and compares against it: 3 held
  // of 5 shows "3/5" in the not-enough colour.
  totalCount_ = total;
  UpdateCounters(current);
}

void ReceiptResourceItem::UpdateCounters(int current) {
  currentCount_ = current;
  if (engine::Text* text = resourceCounter_.Get()) {
    text->SetText(std::to_string(current) + "/" + std::to_string(totalCount_));
    text->SetColor(current < totalCount_ ? notEnoughResourceColor_ : enoughResourceColor_);
  }
}

void ReceiptResourceItem::Fields(engine::FieldVisitor& v) {
  v.Field("_resourceIcon", resourceIcon_);
  v.Field("_resourceCounter", resourceCounter_);
  v.Field("_enoughResourceColor", enoughResourceColor_);
  v.Field("_notEnoughResourceColor", notEnoughResourceColor_);
}
