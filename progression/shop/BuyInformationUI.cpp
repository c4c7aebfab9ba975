/*
 * Fills the purchase dialog's texts once at its start and answers its two buttons: one hands over
 * to the ShopUI found through GetComponent, the other just hides the dialog.
 */
#include "progression/shop/BuyInformationUI.h"

#include "engine/data/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/shop/ShopLocalizationIDs.h"
#include "progression/shop/ShopUI.h"

void BuyInformationUI::Fields(engine::FieldVisitor& v) {
  Window::Fields(v);
  v.Field("_openButton", openButton_);
  v.Field("_headerText", headerText_);
  v.Field("_descriptionText", descriptionText_);
  v.Field("_openButtonText", openButtonText_);
}

void BuyInformationUI::Start() {
  shopUI_ = GetComponent<ShopUI>();
  using L = ShopLocalizationIDs;
  if (engine::Text* header = headerText_.Get()) header->SetText(Localize(L::Shop_Congratulations));
  if (engine::Text* text = descriptionText_.Get()) text->SetText(Localize(L::Shop_YouBuyedSomething));
  if (engine::Text* caption = openButtonText_.Get()) caption->SetText(Localize(L::Shop_GoToContainer));
}

void BuyInformationUI::OnOpenClick() {
  // A click that arrives after the dialog was hidden is ignored, so a double tap reaches the shop
  // once. Without a ShopUI the dialog still closes.
  if (!IsShown()) return;
  Hide();
  if (ShopUI* shop = shopUI_.Get()) shop->OnShopContainerButtonClicked();
}

void BuyInformationUI::OnCloseOfferClick() { Hide(); }
