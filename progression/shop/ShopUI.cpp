/*
 * Draws the shop and turns clicks and keys into events, leaving the buying itself to the
 * listeners. TryToShow fills in the balance and the video offers before it raises OnOpenShop, and
 * TryToHide closes the dialogs, the window and the money subscription; isShopOpen_ guards both and
 * tells Update which keys count. Tab buttons, panels and resource icons are matched to categories,
 * goods and ResourceAnimationType by index, so their order in the data matters. The purchase
 * animations share one pool of flying icons that grows on demand.
 */
#include "progression/shop/ShopUI.h"

#include <string>

#include "core/SaveSystem.h"
#include "core/sound/SoundSystem.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"
#include "engine/data/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/InventoryManager.h"
#include "inventory/craft/ResourceCountHandler.h"
#include "inventory/items/Item.h"
#include "inventory/ui/HotbarKeyInput.h"
#include "player/PlayerManager.h"
#include "player/haptics/VibrateSystem.h"
#include "progression/ads/AdsSettings.h"
#include "progression/ads/AdsSystem.h"
#include "progression/shop/BuyInformationUI.h"
#include "progression/shop/GoodDataObject.h"
#include "progression/shop/GoodPanelUI.h"
#include "progression/shop/NotEnoughCoinsOfferUI.h"
#include "progression/shop/ShopLocalizationIDs.h"
#include "progression/ui/GameUI.h"

namespace {

using L = ShopLocalizationIDs;

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

void LightVibration() {
  if (VibrateSystem* haptics = VibrateSystem::Instance()) haptics->TryToTaptic(TapticTypes::Light);
}

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.Get()) b->sceneObject().SetActive(shown);
}

// Goes from the player to the inventory to its counter and gives null as soon as one link is
// absent; ShowRVButtons then offers neither arrows nor bullets.
const ResourceCountHandler* Counter() {
  PlayerManager* player = PlayerManager::Instance();
  InventoryManager* inventory = player != nullptr ? player->Inventory() : nullptr;
  return inventory != nullptr ? inventory->ResourceCounter() : nullptr;
}

}  // namespace

void ShopUI::Fields(engine::FieldVisitor& v) {
  Window::Fields(v);
  v.Field("_categoryButtons", categoryButtons_);
  v.Field("_goodPanels", goodPanels_);
  v.Field("_extraMoneyRVButton", extraMoneyRVButton_);
  v.Field("_extraArrowsRVButton", extraArrowsRVButton_);
  v.Field("_extraBulletsButton", extraBulletsButton_);
  v.Field("_shopContainerButton", shopContainerButton_);
  v.Field("_flyingIconTemplate", flyingIconTemplate_);
  v.Field("_resourceIcons", resourceIcons_);
  v.Field("_moneyText", moneyText_);
  v.Field("_rvMoneyText", rvMoneyText_);
  v.Field("_rvArrowsText", rvArrowsText_);
  v.Field("_rvBulletsText", rvBulletsText_);
  v.Field("_shopHeaderText", shopHeaderText_);
  v.Field("_resourcesFilterButtonText", resourcesFilterButtonText_);
  v.Field("_weaponsToolsFilterButtonText", weaponsToolsFilterButtonText_);
  v.Field("_clothesFilterButtonText", clothesFilterButtonText_);
  v.Field("_foodFilterButtonText", foodFilterButtonText_);
  v.Field("_currencyFilterButtonText", currencyFilterButtonText_);
  v.Field("_pickupText", pickupText_);
  v.Field("_currencyPage", currencyPage_);
  v.Field("_chosenTabColor", chosenTabColor_);
  v.Field("_tabColor", tabColor_);
  v.Field("_shopKeys", shopKeyNames_);
  v.Field("_closeKeys", closeKeyNames_);
  v.Field("_tabKeys", tabKeyNames_);
}

// Needs the name lists that Fields has filled. Parsing them here lets Update test key values
// without touching strings each frame.
void ShopUI::OnFieldsSet(engine::FieldContext& ctx) {
  shopKeys_ = HotbarKeyInput::ParseKeys(shopKeyNames_, ctx, "_shopKeys");
  closeKeys_ = HotbarKeyInput::ParseKeys(closeKeyNames_, ctx, "_closeKeys");
  tabKeys_ = HotbarKeyInput::ParseKeys(tabKeyNames_, ctx, "_tabKeys");
}

void ShopUI::Start() { SetTexts(); }

// The money subscription is made in TryToShow instead, so a closed shop gets no balance changes.
void ShopUI::SetEvents() {}

void ShopUI::ClearEvents() {
  // Both TryToHide and OnDestroy come through here; the flag makes the second call do nothing.
  if (moneySubscribed_) {
    SaveSystem::PlayerProgressData::OnChangeMoney.Remove(this, &ShopUI::UpdateMoneyCount);
    moneySubscribed_ = false;
  }
}

// OnChangeMoney is static and outlives the window, so a window destroyed while open has to take
// its handler off here.
void ShopUI::OnDestroy() { ClearEvents(); }

// Runs at Start and again at each opening, so the labels are looked up afresh every time the shop
// is shown.
void ShopUI::SetTexts() {
  SetText(shopHeaderText_, Localize(L::Shop_Header));
  SetText(resourcesFilterButtonText_, Localize(L::Shop_Filter_Resources));
  SetText(weaponsToolsFilterButtonText_, Localize(L::Shop_Filter_WeaponsTools));
  SetText(clothesFilterButtonText_, Localize(L::Shop_Filter_Clothes));
  SetText(foodFilterButtonText_, Localize(L::Shop_Filter_Food));
  SetText(currencyFilterButtonText_, Localize(L::Shop_Filter_Currency));
  SetText(pickupText_, Localize(L::Shop_PickUp));
}

std::string ShopUI::MoneyText() const {
  const engine::Text* text = moneyText_.Get();
  return text != nullptr ? text->GetText() : std::string();
}

// Called at opening only: the arrow and bullet offers are not worked out again while the shop
// stays open.
void ShopUI::ShowRVButtons() {
  UpdateRVMoneyInfo();
  // HideRVMoneyButton may have switched this button off during the last visit, so each opening
  // brings it back.
  ShowButton(extraMoneyRVButton_, true);
  const AdsSystem* ads = AdsSystem::Instance();
  const AdsSettings* tuning = ads != nullptr ? ads->Settings() : nullptr;
  const ResourceCountHandler* counter = Counter();
  const int arrowsForRV = tuning != nullptr ? tuning->ArrowsForRV : 0;
  const int bulletsForRV = tuning != nullptr ? tuning->BulletsForRV : 0;
  // An offer stands while the player holds less than one video pays. With ArrowsForRV at 20, a
  // player with 19 arrows sees the button and one with 20 does not. Absent settings give an amount
  // of 0, which hides the offer too.
  const bool offerArrows = counter != nullptr && arrowsForRV > 0 && counter->Arrows() < arrowsForRV;
  const bool offerBullets = counter != nullptr && bulletsForRV > 0 && counter->Bullets() < bulletsForRV;
  ShowButton(extraArrowsRVButton_, offerArrows);
  if (offerArrows) SetText(rvArrowsText_, "+" + std::to_string(arrowsForRV));
  ShowButton(extraBulletsButton_, offerBullets);
  if (offerBullets) SetText(rvBulletsText_, "+" + std::to_string(bulletsForRV));
}

void ShopUI::TryToShow() {
  if (isShopOpen_) return;
  Window::Init();
  isShopOpen_ = true;
  const SaveSystem* save = SaveSystem::Instance();
  // The subscription below reports later changes only, so the present balance is written here
  // first; it reads 0 without a save system.
  UpdateMoneyCount(save != nullptr ? save->GetMoney() : 0);
  ShowRVButtons();
  SetTexts();
  // The goods are not filled in by this method: UpdateGoodsList has to be called from outside for
  // the panels to show a category.
  OnOpenShop.Invoke();
  input_.EnableMouseCursor();
  LightVibration();
  if (!moneySubscribed_) {
    SaveSystem::PlayerProgressData::OnChangeMoney.Add(this, &ShopUI::UpdateMoneyCount);
    moneySubscribed_ = true;
  }
}

void ShopUI::TryToHide() {
  if (!isShopOpen_) return;
  // Lowered before anything is announced, so a listener of OnCloseShop that calls TryToHide again
  // is stopped by the guard above.
  isShopOpen_ = false;
  // HideDialog closes one dialog at a time and there are two kinds, so two calls clear both if
  // both are up.
  HideDialog();
  HideDialog();
  OnCloseShop.Invoke();
  // Closing the window also resumes the game.
  Window::Hide();
  input_.DisableMouseCursor();
  LightVibration();
  ClearEvents();
}

bool ShopUI::HideDialog() {
  // The coin offer is tested first. If the purchase information is up as well, it stays for the
  // next call.
  if (auto* offer = GetComponent<NotEnoughCoinsOfferUI>(); offer != nullptr && offer->IsShown()) {
    offer->Hide();
    return true;
  }
  if (auto* info = GetComponent<BuyInformationUI>(); info != nullptr && info->IsShown()) {
    info->Hide();
    return true;
  }
  return false;
}

void ShopUI::UpdateGoodsList(const Shop::GoodsList& list) {
  // The category's numeric value doubles as the index of its tab button.
  const int category = static_cast<int>(list.Category);
  shownCategory_ = category;
  for (size_t i = 0; i < categoryButtons_.size(); ++i) {
    engine::Button* button = categoryButtons_[i].Get();
    if (button == nullptr) continue;
    const bool chosen = static_cast<int>(i) == category;
    // The chosen tab cannot be clicked again until another one is shown. Tab keys do not pass
    // through this setting, as Update calls the click handler directly.
    button->SetInteractable(!chosen);
    if (auto* image = button->GetComponent<engine::Image>()) image->SetColor(chosen ? chosenTabColor_ : tabColor_);
  }
  for (size_t i = 0; i < goodPanels_.size(); ++i) {
    GoodPanelUI* panel = goodPanels_[i].Get();
    if (panel == nullptr) continue;
    // Goods fill the panels by index: with 6 panels and 4 goods, panels 4 and 5 are hidden, and
    // goods past the last panel are not shown. A null good hides its own panel without shifting
    // the others.
    if (i < list.Goods.size() && list.Goods[i].Get() != nullptr) {
      panel->SetData(list.Goods[i].Get(), static_cast<int>(i));
    } else {
      panel->Hide();
    }
  }
  if (engine::SceneObject* page = currencyPage_.Get()) page->SetActive(list.Category == GoodsCategories::Currency);
}

void ShopUI::UpdateMoneyCount(int count) { SetText(moneyText_, std::to_string(count)); }

void ShopUI::HideRVMoneyButton() { ShowButton(extraMoneyRVButton_, false); }

void ShopUI::UpdateRVMoneyInfo() {
  // Shop is looked up on this same object; without one the label reads "+0".
  const Shop* shop = GetComponent<Shop>();
  SetText(rvMoneyText_, "+" + std::to_string(shop != nullptr ? shop->NextRVMoney() : 0));
}

void ShopUI::ClickFeedback() {
  if (SoundSystem* sound = SoundSystem::Instance()) sound->TryToClick();
  LightVibration();
}

void ShopUI::OnCategoryButtonClicked(int n) {
  ClickFeedback();
  // Raised for any n. The range check below guards the pop animation alone, since a tab key's
  // index may have no button.
  OnCategoryButtonClick.Invoke(n);
  if (n >= 0 && n < static_cast<int>(categoryButtons_.size())) {
    if (engine::Button* button = categoryButtons_[static_cast<size_t>(n)].Get()) {
      StartRoutine(ZeltLibrary::PopScale(&button->transform(), ButtonPopTime, true));
    }
  }
}

void ShopUI::OnBuyButtonClicked(int n) {
  ClickFeedback();
  OnBuyButtonClick.Invoke(n);
}

void ShopUI::OnShopContainerButtonClicked() {
  ClickFeedback();
  // Closing comes first, so OnCloseShop is raised and the cursor switched before the container's
  // listeners run. The other way round, those closing steps would take effect on top of the newly
  // opened container.
  TryToHide();
  OnOpenShopContainer.Invoke();
}

void ShopUI::OnRVMoneyClicked() {
  ClickFeedback();
  // The button's transform travels with the event, in the form AnimateGettingResource takes as its
  // starting point.
  if (engine::Button* b = extraMoneyRVButton_.Get()) OnRVMoneyClick.Invoke(&b->transform());
}

void ShopUI::OnRVArrowsClicked() {
  ClickFeedback();
  if (engine::Button* b = extraArrowsRVButton_.Get()) OnRVArrowsClick.Invoke(&b->transform());
}

void ShopUI::OnRVBulletsClicked() {
  ClickFeedback();
  if (engine::Button* b = extraBulletsButton_.Get()) OnRVBulletsClick.Invoke(&b->transform());
}

// Hands out an icon that is put away, or copies the template when all the live ones are flying, so
// the pool grows to the largest number in flight at once. The caller has to activate the icon
// before asking for another, or an inactive one could be handed out twice.
engine::SceneObject* ShopUI::FreeFlyingIcon() {
  for (const auto& icon : flyingIcons_) {
    if (engine::SceneObject* o = icon.Get(); o != nullptr && !o->ActiveSelf()) return o;
  }
  const engine::SceneObject* original = flyingIconTemplate_.Get();
  if (original == nullptr) return nullptr;
  engine::SceneObject* made = engine::Instantiate(*original, &sceneObject().transform());
  if (made != nullptr) flyingIcons_.emplace_back(made);
  return made;
}

int ShopUI::FlyingIconCount() const {
  int n = 0;
  for (const auto& icon : flyingIcons_) {
    if (const engine::SceneObject* o = icon.Get(); o != nullptr && o->ActiveSelf()) ++n;
  }
  return n;
}

void ShopUI::Fly(engine::Vec3 from, engine::Vec3 to, const std::shared_ptr<engine::Sprite>& sprite, float delay) {
  engine::SceneObject* icon = FreeFlyingIcon();
  if (icon == nullptr) return;
  if (auto* image = icon->GetComponent<engine::Image>()) image->SetSprite(sprite);
  engine::Transform& t = icon->transform();
  // A reused icon still has the end state of its last flight, shrunk to nothing and turned, so
  // position, scale and rotation are all set again before it is shown.
  t.SetPosition(from);
  t.SetLocalScale(engine::Vec3(1.0f));
  t.SetLocalEulerAngles(engine::Vec3(0.0f));
  icon->SetActive(true);
  // With a delay of 0.2 the icon sets off at 0.2 s, arrives at 0.9 s and is put away at 1.0 s,
  // which returns it to the pool. The spin and the shrinking get the delay as part of their
  // length, not as a wait.
  StartRoutine(ZeltLibrary::LinearMovementWithDelay(&t, to, FlyTime, delay));
  StartRoutine(ZeltLibrary::RotateAroundZ(&t, FlySpin, delay + FlyTime));
  StartRoutine(ZeltLibrary::LocalScale(&t, engine::Vec3(0.0f), delay + FlyTime));
  StartRoutine(ZeltLibrary::Deactivate(icon, delay + FlyHideTime));
}

void ShopUI::AnimateResourcePlacementToInventory(int number, const GoodDataObject& good) {
  if (number < 0 || number >= static_cast<int>(goodPanels_.size())) return;
  GoodPanelUI* panel = goodPanels_[static_cast<size_t>(number)].Get();
  engine::Button* target = shopContainerButton_.Get();
  // Without a panel or a target button there is no path to fly, so the whole animation is skipped;
  // the method has no effect on the purchase itself.
  if (panel == nullptr || target == nullptr) return;
  StartRoutine(ZeltLibrary::PopScale(&panel->transform(), PanelPopTime, true));
  const auto& cells = panel->Items();
  for (size_t i = 0; i < good.EntryCount(); ++i) {
    const Item* item = good.Items[i].Get();
    if (item == nullptr) continue;
    // Entry i leaves from cell i of the panel. An entry with no cell leaves from the panel's own
    // position.
    const engine::SceneObject* cell = i < cells.size() ? cells[i].Get() : nullptr;
    const engine::Vec3 from = cell != nullptr ? cell->transform().Position() : panel->transform().Position();
    // The delay follows the entry's index: entry 2 waits 0.2 s. A null entry launches nothing but
    // keeps its place in the timing.
    Fly(from, target->transform().Position(), item->Icon, static_cast<float>(i) * FlyStagger);
  }
}

void ShopUI::AnimateGettingResource(engine::Transform* fromPoint, ResourceAnimationType type) {
  if (fromPoint == nullptr) return;
  StartRoutine(ZeltLibrary::PopScale(fromPoint, PanelPopTime, true));
  const size_t index = static_cast<size_t>(type);
  // The enum value is the index, so Arrow needs a third icon in the list. With fewer, the sprite
  // is null and the flight still takes place.
  const std::shared_ptr<engine::Sprite> sprite = index < resourceIcons_.size() ? resourceIcons_[index] : nullptr;
  engine::Transform* to = nullptr;
  // Coins fly to the balance text; bullets and arrows fly to the delivery box's button.
  if (type == ResourceAnimationType::Money) {
    if (engine::Text* counter = moneyText_.Get()) to = &counter->transform();
  } else if (engine::Button* box = shopContainerButton_.Get()) {
    to = &box->transform();
  }
  if (to == nullptr) return;
  Fly(fromPoint->Position(), to->Position(), sprite, 0.0f);
}

bool ShopUI::AnyDown(const std::vector<engine::Key>& keys) {
  for (engine::Key key : keys) {
    if (engine::Input::GetKeyDown(key)) return true;
  }
  return false;
}

void ShopUI::Update() {
  if (!isShopOpen_) {
    // Pausing blocks only the opening; an open shop goes on reading its keys.
    if (isPaused_ || !AnyDown(shopKeys_)) return;
    PlayerManager* player = PlayerManager::Instance();
    const GameUI* hud = player != nullptr ? player->GameUI() : nullptr;
    // A non-null hud implies a non-null player, so the call below needs no test of its own.
    if (hud == nullptr || !hud->IsShopButtonShown()) return;
    player->TryOpenShop();
    return;
  }
  if (AnyDown(closeKeys_)) {
    // One press closes one layer: first a dialog, then, on a later press, the shop.
    if (!HideDialog()) TryToHide();
    return;
  }
  // Unlike the close key, the shop key closes everything at once, since TryToHide takes the
  // dialogs with it.
  if (AnyDown(shopKeys_)) {
    TryToHide();
    return;
  }
  for (size_t i = 0; i < tabKeys_.size(); ++i) {
    if (!engine::Input::GetKeyDown(tabKeys_[i])) continue;
    // While a dialog is up, a tab key only closes it; the tab changes on a later press.
    if (HideDialog()) return;
    OnCategoryButtonClicked(static_cast<int>(i));
    return;
  }
}
