/*
 * Runs the shop's trade, from a click on the window to items in the delivery box. The window's
 * events lead here: a purchase is checked, paid and then delivered, while a video's reward arrives
 * later through a callback. Coins move through static events that the balance answers, so the shop
 * holds no coin total, only a queue of video coins still to be paid. Start looks up the window and
 * dialogs, and SetEvents and ClearEvents tie and untie the handlers. Each delivery goes through
 * the box, and without one nothing is sold.
 */
#include "progression/shop/Shop.h"

#include <string>

#include "core/SaveSystem.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Canvas.h"
#include "inventory/containers/ItemsContainer.h"
#include "inventory/items/Item.h"
#include "player/PlayerManager.h"
#include "progression/ads/AdsSettings.h"
#include "progression/ads/AdsSystem.h"
#include "progression/analytics/AnalyticsSystem.h"
#include "progression/shop/BuyInformationUI.h"
#include "progression/shop/GoodDataObject.h"
#include "progression/shop/NotEnoughCoinsOfferUI.h"
#include "progression/shop/ShopContainerHandler.h"
#include "progression/shop/ShopUI.h"

namespace {

constexpr int kFullCondition = 100;
// Seconds past the balance's pause before a waiting coin reward is offered again.
constexpr float kPaymentRetryMargin = 0.05f;

// Null when the scene has no ads system or it has no settings; callers then give no reward instead
// of reading defaults.
const AdsSettings* Tuning() {
  AdsSystem* ads = AdsSystem::Instance();
  return ads != nullptr ? ads->Settings() : nullptr;
}

}  // namespace

void Shop::GoodsList::Fields(engine::FieldVisitor& v) {
  v.Field("Category", Category);
  v.Field("Goods", Goods);
}

void Shop::Fields(engine::FieldVisitor& v) {
  v.Field("_parentCanvas", parentCanvas_);
  v.Field("_parentRaycaster", parentRaycaster_);
  v.Field("_mainShopCanvas", mainShopCanvas_);
  v.Field("_goodsList", goodsList_);
  v.Field("_hasItemsInContainerSign", hasItemsInContainerSign_);
  v.Field("_hasItemsGlow", hasItemsGlow_);
  v.Field("_arrowForRV", arrowForRV_);
  v.Field("_bulletsForRv", bulletsForRv_);
}

// Only the canvases and the raycaster are switched. The object's own active state is not touched,
// and a part that is not set is skipped.
void Shop::SetCanvases(bool on) {
  if (engine::Canvas* canvas = parentCanvas_.Get()) canvas->SetEnabled(on);
  if (engine::GraphicRaycaster* raycaster = parentRaycaster_.Get()) raycaster->SetEnabled(on);
  if (engine::Canvas* canvas = mainShopCanvas_.Get()) canvas->SetEnabled(on);
}

ShopContainerHandler* Shop::Box() {
  // The search runs again whenever the held reference is empty, so a box missing at Start can
  // still be found at the first purchase.
  if (shopContainer_.Get() == nullptr) shopContainer_ = engine::FindFirst<ShopContainerHandler>(true);
  return shopContainer_.Get();
}

void Shop::Start() {
  shopUI_ = GetComponent<ShopUI>();
  notEnoughCoinsUI_ = GetComponent<NotEnoughCoinsOfferUI>();
  buyInfoUI_ = GetComponent<BuyInformationUI>();
  SetCanvases(false);
  // The delivery box stands in the world (the shop window is the hub's);
  // a box among the window's own children comes first.
  shopContainer_ = GetComponentInChildren<ShopContainerHandler>(true);
  Box();
  // If SetEvents ran before Start, shopUI_ was still empty and its subscription did nothing, so it
  // is made here. When it was already made, screenSubscribed_ keeps this call from adding the
  // handlers twice.
  SubscribeScreen();
  buyedItems_.clear();
}

void Shop::SubscribeScreen() {
  ShopUI* ui = shopUI_.Get();
  if (ui == nullptr || screenSubscribed_) return;
  screenSubscribed_ = true;
  ui->OnCategoryButtonClick.Add(this, &Shop::UpdateCategory);
  ui->OnBuyButtonClick.Add(this, &Shop::BuyClick);
  ui->OnRVMoneyClick.Add(this, &Shop::OnRVMoney);
  ui->OnRVArrowsClick.Add(this, &Shop::OnRVArrows);
  ui->OnRVBulletsClick.Add(this, &Shop::OnRVBullets);
}

void Shop::UnsubscribeScreen() {
  ShopUI* ui = shopUI_.Get();
  if (ui == nullptr || !screenSubscribed_) return;
  screenSubscribed_ = false;
  ui->OnCategoryButtonClick.Remove(this, &Shop::UpdateCategory);
  ui->OnBuyButtonClick.Remove(this, &Shop::BuyClick);
  ui->OnRVMoneyClick.Remove(this, &Shop::OnRVMoney);
  ui->OnRVArrowsClick.Remove(this, &Shop::OnRVArrows);
  ui->OnRVBulletsClick.Remove(this, &Shop::OnRVBullets);
}

void Shop::SetEvents() {
  // Clearing first keeps a repeated SetEvents from registering a handler twice, which would run
  // one click or opening two times. It also pays out any coins still waiting.
  ClearEvents();
  SubscribeScreen();
  ShopUI::OnOpenShop.Add(this, &Shop::Init);
  ShopUI::OnCloseShop.Add(this, &Shop::Close);
  ShopUI::OnOpenShopContainer.Add(this, &Shop::OnOpenContainer);
}

void Shop::ClearEvents() {
  PayWaitingRVMoneyAtOnce();
  ShopUI::OnOpenShop.Remove(this, &Shop::Init);
  ShopUI::OnCloseShop.Remove(this, &Shop::Close);
  ShopUI::OnOpenShopContainer.Remove(this, &Shop::OnOpenContainer);
  UnsubscribeScreen();
}

// The window's open, close and container events are static and outlive this shop, so its handlers
// have to be taken off before it goes.
void Shop::OnDestroy() { ClearEvents(); }

void Shop::Init() {
  SetCanvases(true);
  isShopActive_ = true;
  // The shop opens on the first tab each time, whatever tab was open when it closed.
  UpdateCategory(0);
  UpdateContainerSign();
  const AdsSystem* ads = AdsSystem::Instance();
  const AdsSettings* tuning = Tuning();
  // With MoneyRVCount at 3, a counter of 2 leaves the coin video's button alone and a counter of 3
  // hides it.
  if (ads != nullptr && tuning != nullptr && ads->Data().RVMoneyCounter >= tuning->MoneyRVCount) {
    if (ShopUI* ui = shopUI_.Get()) ui->HideRVMoneyButton();
  }
}

void Shop::Close() {
  // Closing leaves unpaidRVMoney_ and a pending PayRVMoney as they are; coins already earned do
  // not depend on the window being open.
  isShopActive_ = false;
  SetCanvases(false);
}

void Shop::UpdateCategory(int categoryNum) {
  // A bad index returns before currentListNumber_ changes, so purchases still refer to the tab
  // that was open.
  if (categoryNum < 0 || categoryNum >= static_cast<int>(goodsList_.size())) {
    engine::Log::Warning("The shop has no tab " + std::to_string(categoryNum));
    return;
  }
  currentListNumber_ = categoryNum;
  if (ShopUI* ui = shopUI_.Get()) ui->UpdateGoodsList(goodsList_[static_cast<size_t>(categoryNum)]);
}

void Shop::BuyClick(int goodNum) {
  // currentListNumber_ starts at 0 even when goodsList_ is empty, so the range is tested here
  // again before indexing.
  if (currentListNumber_ < 0 || currentListNumber_ >= static_cast<int>(goodsList_.size())) return;
  const GoodsList& list = goodsList_[static_cast<size_t>(currentListNumber_)];
  if (goodNum < 0 || goodNum >= static_cast<int>(list.Goods.size())) {
    engine::Log::Warning("The shop's tab " + std::to_string(currentListNumber_) + " has no good " +
                         std::to_string(goodNum));
    return;
  }
  GoodDataObject* good = list.Goods[static_cast<size_t>(goodNum)].Get();
  if (good == nullptr) return;
  // Nothing is paid for what cannot be delivered.
  const ShopContainerHandler* box = Box();
  if (box == nullptr || box->Container() == nullptr) {
    engine::Log::Error("The scene has no delivery box: the shop sells nothing here");
    return;
  }
  currentBuyedGoods_ = good;
  if (good->PriceType == PriceTypes::GameCurrency) {
    const int price = good->ChargedPrice();
    const SaveSystem* save = SaveSystem::Instance();
    // Without a save system the coins count as 0, so any price above 0 leads to the offer. A
    // balance equal to the price is enough: 50 coins buy a good at 50, while 49 open the dialog.
    const int coins = save != nullptr ? save->GetMoney() : 0;
    if (coins < price) {
      if (NotEnoughCoinsOfferUI* offer = notEnoughCoinsUI_.Get()) offer->Init();
      return;
    }
    currentBuyedPlacement_ = goodNum;
    // Delivered only when the balance took the coins: it refuses a price it
    // cannot pay and a change within its pause after the last one.
    bool taken = false;
    // taken starts false, so when no balance listens to the event the purchase is refused and
    // nothing is given away.
    OnRemoveMoney.Invoke(price, taken);
    if (!taken) {
      engine::Log::Warning("The coins for " + good->Name() + " were not taken; nothing is delivered");
      return;
    }
    OnBuyGoodWithGameCurrency.Invoke(good, price);
    Deliver(*good, goodNum);
    return;
  }
  currentBuyedPlacement_ = goodNum;
  AdsSystem* ads = AdsSystem::Instance();
  if (ads == nullptr) return;
  // The video's reward delivers the good it was asked for, whatever the
  // screen shows by then.
  engine::Ref<Shop> self(this);
  // Both are held as references and tested again in the callback, because the shop or the good may
  // be gone when the video ends.
  engine::Ref<GoodDataObject> bought(good);
  ads->TryToShowRewarded(RewardedPlacementTypes::BuyInShopByRV, [self, bought, goodNum] {
    Shop* shop = self.Get();
    const GoodDataObject* what = bought.Get();
    if (shop != nullptr && what != nullptr) shop->Deliver(*what, goodNum);
  });
}

void Shop::OnSuccessfulBuy() {
  // No price is checked or taken here: the caller must already have settled it.
  if (const GoodDataObject* good = currentBuyedGoods_.Get()) Deliver(*good, currentBuyedPlacement_);
}

bool Shop::Deliver(const std::vector<Slot>& slots) {
  ShopContainerHandler* box = Box();
  ItemsContainer* container = box != nullptr ? box->Container() : nullptr;
  if (container == nullptr) {
    engine::Log::Error("The scene has no delivery box: the shop's delivery is not made");
    return false;
  }
  // This only fills the box. Saving is left to the callers, which write the box together with the
  // balance or save the whole game.
  container->AddSlots(slots);
  UpdateContainerSign();
  return true;
}

void Shop::Deliver(const GoodDataObject& good, int placement) {
  // The list holds one delivery at a time; without clearing, the next purchase would deliver the
  // previous goods again.
  buyedItems_.clear();
  for (size_t i = 0; i < good.EntryCount(); ++i) {
    Item* item = good.Items[i].Get();
    const int count = good.Counts[i];
    if (item == nullptr || count <= 0) continue;
    // A stackable item with count 30 becomes one slot of 30. A non-stackable one with count 2
    // becomes two slots of 1, so each unit carries its own condition.
    if (item->IsStackable) {
      buyedItems_.emplace_back(item, count, kFullCondition);
    } else {
      for (int unit = 0; unit < count; ++unit) buyedItems_.emplace_back(item, 1, kFullCondition);
    }
  }
  if (ShopUI* ui = shopUI_.Get()) ui->AnimateResourcePlacementToInventory(placement, good);
  // With no box there is neither a purchase message nor a save.
  if (!Deliver(buyedItems_)) return;
  if (BuyInformationUI* info = buyInfoUI_.Get()) info->Init();
  // The balance and the box reach the disk together.
  engine::SaveStore& store = engine::Storage::Current().Saves();
  store.BeginBatch();
  if (SaveSystem* save = SaveSystem::Instance()) save->PlayerProgressSave();
  SaveContainer();
  if (!store.CommitBatch()) engine::Log::Error("The shop's purchase was not saved");
}

int Shop::NextRVMoney() const {
  const AdsSystem* ads = AdsSystem::Instance();
  const AdsSettings* tuning = Tuning();
  if (ads == nullptr || tuning == nullptr) return 0;
  // The reward grows with each coin video counted: with MoneyForRV 50, AdditiveMoneyForRV 10 and a
  // counter of 2, the next one gives 50 + 2 * 10 = 70.
  return tuning->MoneyForRV + ads->Data().RVMoneyCounter * tuning->AdditiveMoneyForRV;
}

void Shop::OnRVMoney(engine::Transform* clickedButton) {
  // Kept until the video ends, when the reward's animation starts from this button.
  clickedButton_ = clickedButton;
  engine::Ref<Shop> self(this);
  if (AdsSystem* ads = AdsSystem::Instance()) {
    ads->TryToShowRewarded(RewardedPlacementTypes::ExtraMoneyInShop, [self] {
      if (Shop* shop = self.Get()) shop->AddMoneyByRV();
    });
  }
}

void Shop::OnRVArrows(engine::Transform* clickedButton) {
  clickedButton_ = clickedButton;
  ShowItemRewardVideo(RewardedPlacementTypes::ExtraArrowsFromShop, &Shop::AddArrowsByRV);
}

void Shop::OnRVBullets(engine::Transform* clickedButton) {
  clickedButton_ = clickedButton;
  ShowItemRewardVideo(RewardedPlacementTypes::ExtraBulletsFromShop, &Shop::AddBulletsByRV);
}

void Shop::ShowItemRewardVideo(RewardedPlacementTypes placement, void (Shop::*reward)()) {
  const ShopContainerHandler* box = Box();
  if (box == nullptr || box->Container() == nullptr) {
    engine::Log::Error("The scene has no delivery box for the video's reward");
    return;
  }
  engine::Ref<Shop> self(this);
  if (AdsSystem* ads = AdsSystem::Instance()) {
    ads->TryToShowRewarded(placement, [self, reward] {
      if (Shop* shop = self.Get()) (shop->*reward)();
    });
  }
}

void Shop::AddMoneyByRV() {
  AdsSystem* ads = AdsSystem::Instance();
  const AdsSettings* tuning = Tuning();
  if (ads == nullptr || tuning == nullptr) return;
  // The amount is fixed before the counter rises. With 50 and a step of 10, the first video gives
  // 50; counting first would make it 60.
  unpaidRVMoney_.push_back(NextRVMoney());
  ads->Data().RVMoneyCounter += 1;
  if (ShopUI* ui = shopUI_.Get()) {
    // The counter already includes this video, so with MoneyRVCount at 3 the third one hides the
    // button.
    if (ads->Data().RVMoneyCounter < tuning->MoneyRVCount) {
      ui->UpdateRVMoneyInfo();
    } else {
      ui->HideRVMoneyButton();
    }
    ui->AnimateGettingResource(clickedButton_.Get(), ResourceAnimationType::Money);
  }
  PayRVMoney();
}

void Shop::PayRVMoney() {
  if (unpaidRVMoney_.empty()) return;
  SaveSystem* balance = SaveSystem::Instance();
  if (balance == nullptr) {
    engine::Log::Error("The coin video's coins have no balance to go to");
    return;
  }
  // The balance refuses additions that follow one another within its pause;
  // a watched video's coins wait for its end instead.
  const float wait = balance->SecondsUntilMoneyAccepted();
  if (wait > 0.0f) {
    // One pending call serves the whole queue, so a second video within the pause sets no second
    // timer. A wait of 0.4 seconds schedules the call after 0.45. The name must match the one
    // registered in DeclareCalls.
    if (!IsCallPending("PayRVMoney")) CallLater("PayRVMoney", wait + kPaymentRetryMargin);
    return;
  }
  const int coins = unpaidRVMoney_.front();
  // Taken off the queue before the event goes out, so a handler that leads back here cannot pay
  // the same coins twice. The event returns no answer, which is why the pause is checked
  // beforehand.
  unpaidRVMoney_.pop_front();
  OnAddRVMoney.Invoke(coins);
  // A watched video's reward is on disk at once.
  balance->Save(false);
  // The next coins pass the same pause check, so they are scheduled if this payment has started a
  // new pause.
  if (!unpaidRVMoney_.empty()) PayRVMoney();
}

void Shop::PayWaitingRVMoneyAtOnce() {
  if (unpaidRVMoney_.empty()) return;
  // The whole queue is paid below, so the delayed call has nothing left to do.
  CancelCall("PayRVMoney");
  SaveSystem* balance = SaveSystem::Instance();
  if (balance == nullptr) {
    engine::Log::Error("The coin video's coins have no balance to go to");
    return;
  }
  AnalyticsSystem* analytics = engine::FindFirst<AnalyticsSystem>(true);
  while (!unpaidRVMoney_.empty()) {
    const int coins = unpaidRVMoney_.front();
    unpaidRVMoney_.pop_front();
    // Goes straight to the balance instead of through OnAddRVMoney, so it works even when the
    // balance no longer listens.
    balance->AddHeldBackRVMoney(coins);
    // As the coin video's coins paid in play are reported (through OnAddRVMoney),
    // whether or not the analytics still listen while the scene closes.
    if (analytics != nullptr) analytics->OnAddShopRVMoney(coins);
  }
  // Only the balance and the count of coin videos watched: the scene's other
  // records are being taken down.
  balance->PlayerProgressSave();
  if (AdsSystem* ads = AdsSystem::Instance()) ads->Save();
}

void Shop::AddRVItems(Item* item, int count, engine::Transform* from, int animationType) {
  if (item == nullptr || count <= 0) {
    engine::Log::Error("The shop's video reward names no item or no count");
    return;
  }
  // The count stays in one slot, unlike a bought good's non-stackable units. A failed delivery
  // shows no animation and saves nothing.
  if (!Deliver({Slot(item, count, kFullCondition)})) return;
  if (ShopUI* ui = shopUI_.Get()) ui->AnimateGettingResource(from, static_cast<ResourceAnimationType>(animationType));
  // A watched video's reward is on disk at once.
  if (SaveSystem* save = SaveSystem::Instance()) save->Save(false);
}

void Shop::AddArrowsByRV() {
  const AdsSettings* tuning = Tuning();
  // Missing settings give a count of 0, which AddRVItems refuses with an error.
  AddRVItems(arrowForRV_.Get(), tuning != nullptr ? tuning->ArrowsForRV : 0, clickedButton_.Get(),
             static_cast<int>(ResourceAnimationType::Arrow));
}

void Shop::AddBulletsByRV() {
  const AdsSettings* tuning = Tuning();
  AddRVItems(bulletsForRv_.Get(), tuning != nullptr ? tuning->BulletsForRV : 0, clickedButton_.Get(),
             static_cast<int>(ResourceAnimationType::Bullet));
}

void Shop::OnOpenContainer() {
  ShopContainerHandler* box = Box();
  ItemsContainer* container = box != nullptr ? box->Container() : nullptr;
  if (container == nullptr) return;
  // The container is still opened when the scene has no player manager.
  if (PlayerManager* player = PlayerManager::Instance()) player->TryToOpenContainer(container);
  container->OpenContainer();
}

void Shop::SaveContainer() {
  // The box skips the write until it has read its own record, so an early call cannot replace
  // saved items with an empty box.
  if (ShopContainerHandler* box = Box()) box->Save();
}

bool Shop::IsContainerSignShown() const {
  // Reports the sign as last set, not the box's present contents.
  const engine::SceneObject* sign = hasItemsInContainerSign_.Get();
  return sign != nullptr && sign->ActiveSelf();
}

void Shop::UpdateContainerSign() {
  ShopContainerHandler* box = Box();
  const ItemsContainer* container = box != nullptr ? box->Container() : nullptr;
  // Evaluated when the shop opens and after a delivery, so a box the player has emptied loses its
  // sign and glow at the next of these.
  const bool holds = container != nullptr && !container->ContainerSlots().empty();
  if (engine::SceneObject* sign = hasItemsInContainerSign_.Get()) sign->SetActive(holds);
  if (engine::SceneObject* glow = hasItemsGlow_.Get()) glow->SetActive(holds);
}
