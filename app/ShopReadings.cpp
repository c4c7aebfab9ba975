/*
 * Reads the shop window as the player sees it and turns the reading into JSON. ReadShop starts
 * from the ShopUI and takes everything else from it: the texts, the goods' panels, the dialogs,
 * the box sign and the video buttons. ToJson works on the finished reading alone and needs no
 * scene.
 */
#include "app/ShopReadings.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "progression/shop/BuyInformationUI.h"
#include "progression/shop/GoodDataObject.h"
#include "progression/shop/GoodPanelUI.h"
#include "progression/shop/NotEnoughCoinsOfferUI.h"
#include "progression/shop/Shop.h"
#include "progression/shop/ShopUI.h"

namespace app {

namespace {

// Looks only at whether the button exists and is switched on, not at whether it can be pressed.
bool Offered(const engine::Button* button) { return button != nullptr && button->sceneObject().ActiveSelf(); }

}  // namespace

std::optional<ShopReading> ReadShop() {
  const ShopUI* ui = engine::FindFirst<ShopUI>(true);
  if (ui == nullptr) return std::nullopt;
  ShopReading r;
  r.open = ui->IsShopOpen();
  r.tab = ui->ShownCategory();
  r.coins = ui->MoneyText();
  for (const auto& ref : ui->GoodPanels()) {
    const GoodPanelUI* panel = ref.Get();
    // A reference that no longer leads to a panel is skipped, so the list can be shorter than the
    // shop's own.
    if (panel == nullptr) continue;
    ShopReading::PanelReading p;
    // A panel without goods data is still listed, with no good and `video` at its default.
    if (const GoodDataObject* good = panel->Data()) {
      p.good = good->Name();
      p.video = good->PriceType == PriceTypes::Ads;
    }
    p.name = panel->NameText();
    p.price = panel->PriceText();
    const engine::Button* buy = panel->BuyButton();
    // Stricter than Offered: a buy button that is shown but can't be pressed counts as not
    // buyable.
    p.buyable = buy != nullptr && buy->sceneObject().ActiveSelf() && buy->Interactable();
    r.panels.push_back(std::move(p));
  }
  // One dialog at most is reported, and the coins offer wins if both are up.
  if (const auto* offer = ui->GetComponent<NotEnoughCoinsOfferUI>(); offer != nullptr && offer->IsShown()) {
    r.dialog = "NotEnoughCoins";
  } else if (const auto* info = ui->GetComponent<BuyInformationUI>(); info != nullptr && info->IsShown()) {
    r.dialog = "PurchaseInfo";
  }
  if (const Shop* shop = ui->GetComponent<Shop>()) r.boxSign = shop->IsContainerSignShown();
  r.videoCoins = Offered(ui->RVMoneyButton());
  r.videoArrows = Offered(ui->RVArrowsButton());
  r.videoBullets = Offered(ui->RVBulletsButton());
  r.flyingIcons = ui->FlyingIconCount();
  return r;
}

nlohmann::ordered_json ToJson(const ShopReading& shop) {
  nlohmann::ordered_json panels = nlohmann::ordered_json::array();
  for (const ShopReading::PanelReading& p : shop.panels) {
    // A panel without a good gets null here, not an empty name.
    panels.push_back({{"good", p.good ? nlohmann::ordered_json(*p.good) : nlohmann::ordered_json(nullptr)},
                      {"name", p.name},
                      {"price", p.price},
                      {"video", p.video},
                      {"buyable", p.buyable}});
  }
  return {{"open", shop.open},
          {"tab", shop.tab},
          {"coins", shop.coins},
          {"panels", std::move(panels)},
          {"dialog", shop.dialog ? nlohmann::ordered_json(*shop.dialog) : nlohmann::ordered_json(nullptr)},
          {"box_sign", shop.boxSign},
          {"videos", {{"coins", shop.videoCoins}, {"arrows", shop.videoArrows}, {"bullets", shop.videoBullets}}},
          {"flying_icons", shop.flyingIcons}};
}

}  // namespace app
