/*
 * Fills the shop's not-enough-coins dialog with localised texts and handles its two buttons. The
 * window beside it is looked up in Start and is what the buy button uses to change tabs.
 */
#include "progression/shop/NotEnoughCoinsOfferUI.h"

#include "engine/data/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/shop/Shop.h"
#include "progression/shop/ShopLocalizationIDs.h"
#include "progression/shop/ShopUI.h"

void NotEnoughCoinsOfferUI::Fields(engine::FieldVisitor& v) {
  Window::Fields(v);
  v.Field("_headerText", headerText_);
  v.Field("_getButton", getButton_);
  v.Field("_getButtonText", getButtonText_);
}

void NotEnoughCoinsOfferUI::Start() {
  shopUI_ = GetComponent<ShopUI>();
  if (engine::Text* header = headerText_.Get()) header->SetText(Localize(ShopLocalizationIDs::Shop_NotEnoughCoins));
  if (engine::Text* caption = getButtonText_.Get()) caption->SetText(Localize(ShopLocalizationIDs::Shop_GetCoins));
}

void NotEnoughCoinsOfferUI::OnBuyOfferClick() {
  // A click arriving after the dialog was hidden must not switch the tab behind the player's back.
  if (!IsShown()) return;
  Hide();
  if (ShopUI* shop = shopUI_.Get()) shop->OnCategoryButtonClicked(static_cast<int>(GoodsCategories::Currency));
}

void NotEnoughCoinsOfferUI::OnCloseOfferClick() { Hide(); }
