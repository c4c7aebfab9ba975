/*
 * Shows one good in a reusable shop panel and pops up details of its items. SetData stores the
 * good, has Initialize fill the widgets or Hide empty them, and then starts the panel's
 * appearance. OnItemClick reads the same data_ to fill the bubble, then sets off timed routines
 * that grow, shrink and switch it off. isItemInfoPanelShowed_ blocks further item taps until the
 * delayed AllowItemInfo clears it.
 */
#include "progression/shop/GoodPanelUI.h"

#include <string>

#include "core/LocalizationIDs.h"
#include "core/sound/SoundSystem.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/items/Item.h"
#include "player/haptics/VibrateSystem.h"
#include "progression/shop/GoodDataObject.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

// A missing text reads as an empty string, the same as a cleared one.
std::string TextOf(const engine::Ref<engine::Text>& text) {
  const engine::Text* t = text.Get();
  return t != nullptr ? t->GetText() : std::string();
}

// The cell's picture (child 1) and count (child 2).
engine::Image* CellImage(engine::SceneObject& cell) {
  // Child indices start at 0, so this is the cell's second child. A cell without it yields null,
  // and Initialize leaves that part alone.
  engine::Transform* child = cell.transform().GetChild(1);
  return child != nullptr ? child->sceneObject().GetComponent<engine::Image>() : nullptr;
}
engine::Text* CellCount(engine::SceneObject& cell) {
  engine::Transform* child = cell.transform().GetChild(2);
  return child != nullptr ? child->sceneObject().GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void GoodPanelUI::Fields(engine::FieldVisitor& v) {
  v.Field("_name", name_);
  v.Field("_desctiption", desctiption_);
  v.Field("_icon", icon_);
  v.Field("_goodList", goodList_);
  v.Field("_gameMoneyPrice", gameMoneyPrice_);
  v.Field("_adsPrice", adsPrice_);
  v.Field("_adsIcon", adsIcon_);
  v.Field("_buyButton", buyButton_);
  v.Field("_itemInfoPanel", itemInfoPanel_);
  v.Field("_itemInfoIcon", itemInfoIcon_);
  v.Field("_itemInfoHeader", itemInfoHeader_);
  v.Field("_itemInfoCountText", itemInfoCountText_);
  v.Field("_itemInfoDescription", itemInfoDescription_);
  v.Field("_itemInfoCount", itemInfoCount_);
}

std::string GoodPanelUI::PriceText() const { return TextOf(gameMoneyPrice_); }
std::string GoodPanelUI::NameText() const { return TextOf(name_); }

void GoodPanelUI::SetData(const GoodDataObject* data, int orderNum) {
  // The const is cast away only because data_ is a Ref to a non-const good; the methods here read
  // it through const pointers.
  data_ = const_cast<GoodDataObject*>(data);
  Initialize();
  // A panel in an inactive hierarchy is filled but not animated.
  if (!sceneObject().ActiveInHierarchy()) return;
  // Stops the previous appearance, so that two routines do not drive the same scale when data is
  // set again quickly.
  StopRoutine(appearance_);
  // The panels appear one after another: orderNum 3 waits 3 * 0.05 = 0.15 s before its pop of 0.2
  // s.
  appearance_ = StartRoutine(ZeltLibrary::PopScaleDelay(&transform(), AppearTime,
                                                        static_cast<float>(orderNum) * AppearStagger, true));
}

void GoodPanelUI::Initialize() {
  const GoodDataObject* good = data_.Get();
  if (good == nullptr) {
    Hide();
    return;
  }
  SetText(name_, Localize(good->LocalName));
  SetText(desctiption_, Localize(good->LocalDesc));
  if (engine::Image* icon = icon_.Get()) {
    icon->SetSprite(good->Icon);
    icon->SetEnabled(true);
  }
  for (size_t i = 0; i < goodList_.size(); ++i) {
    engine::SceneObject* cell = goodList_[i].Get();
    if (cell == nullptr) continue;
    // The index is checked against EntryCount, the shorter of the two lists, before Items or
    // Counts is read. With two items and four cells, cells 2 and 3 are switched off.
    const Item* item = i < good->EntryCount() ? good->Items[i].Get() : nullptr;
    cell->SetActive(item != nullptr);
    if (item == nullptr) continue;
    if (engine::Image* image = CellImage(*cell)) image->SetSprite(item->Icon);
    if (engine::Text* count = CellCount(*cell)) count->SetText(std::to_string(good->Counts[i]));
  }
  if (good->EntryCount() > goodList_.size()) {
    engine::Log::Warning("The good " + good->Name() + " holds " + std::to_string(good->EntryCount()) +
                         " items; its panel shows " + std::to_string(goodList_.size()));
  }
  const bool forCoins = good->PriceType == PriceTypes::GameCurrency;
  if (engine::SceneObject* mark = adsIcon_.Get()) mark->SetActive(!forCoins);
  // Despite its name, adsPrice_ carries the caption for both kinds of good: the buy text for
  // coins, the free text for a video.
  SetText(adsPrice_, Localize(forCoins ? LocalizationIDs::Menu_Buy : LocalizationIDs::Menu_GetForFree));
  // Shown is what is charged: the whole part of the price (99.7 shows and
  // costs 99).
  SetText(gameMoneyPrice_, forCoins ? std::to_string(good->ChargedPrice()) : std::string());
  if (engine::Text* price = gameMoneyPrice_.Get()) price->sceneObject().SetActive(forCoins);
  if (engine::Button* buy = buyButton_.Get()) {
    // Undoes what Hide did to the button, since the same panel may have been empty before.
    buy->sceneObject().SetActive(true);
    buy->SetInteractable(true);
  }
}

// Empties the panel's contents but leaves its own object active. With data_ reset, OnItemClick
// returns early; Initialize brings the widgets back for the next good.
void GoodPanelUI::Hide() {
  data_.Reset();
  SetText(name_, "");
  SetText(desctiption_, "");
  SetText(gameMoneyPrice_, "");
  SetText(adsPrice_, "");
  if (engine::Image* icon = icon_.Get()) {
    icon->SetSprite(nullptr);
    icon->SetEnabled(false);
  }
  // An empty panel offers nothing: no cells to tap and no buy button.
  for (const auto& cell : goodList_) {
    if (engine::SceneObject* c = cell.Get()) c->SetActive(false);
  }
  if (engine::SceneObject* mark = adsIcon_.Get()) mark->SetActive(false);
  if (engine::Button* buy = buyButton_.Get()) {
    buy->SetInteractable(false);
    buy->sceneObject().SetActive(false);
  }
}

void GoodPanelUI::OnItemClick(int itemNum) {
  if (isItemInfoPanelShowed_) return;
  const GoodDataObject* good = data_.Get();
  // The index must fit both the good's entries and the panel's cells, as either can be the
  // shorter.
  if (good == nullptr || itemNum < 0 || itemNum >= static_cast<int>(good->EntryCount()) ||
      itemNum >= static_cast<int>(goodList_.size())) {
    return;
  }
  engine::SceneObject* cell = goodList_[static_cast<size_t>(itemNum)].Get();
  const Item* item = good->Items[static_cast<size_t>(itemNum)].Get();
  engine::SceneObject* bubble = itemInfoPanel_.Get();
  if (cell == nullptr || item == nullptr || bubble == nullptr) return;
  // Set only once nothing can return early any more. Only the delayed AllowItemInfo clears it, so
  // setting it before a failed check would block the bubble from then on.
  isItemInfoPanelShowed_ = true;
  engine::Transform& t = bubble->transform();
  // Scaled to zero before it is activated, so the bubble does not flash up at its last size.
  t.SetLocalScale(engine::Vec3(0.0f));
  t.SetPosition(cell->transform().Position());
  SetText(itemInfoCountText_, Localize(ShopLocalizationIDs::Shop_Count));
  SetText(itemInfoDescription_, Localize(item->LocalDesc));
  SetText(itemInfoHeader_, Localize(item->LocalName));
  if (engine::Image* icon = itemInfoIcon_.Get()) icon->SetSprite(item->Icon);
  SetText(itemInfoCount_, std::to_string(good->Counts[static_cast<size_t>(itemNum)]));
  StartRoutine(ZeltLibrary::PopScale(&cell->transform(), CellPopTime, true));
  bubble->SetActive(true);
  StartRoutine(ZeltLibrary::LocalScale(&t, engine::Vec3(1.0f), InfoGrowTime));
  // The bubble grows until 0.3 s, stays until 1.5 s, shrinks until 1.8 s and is switched off at
  // 1.9 s, which leaves 0.1 s for the shrinking to finish.
  StartRoutine(ZeltLibrary::LocalScaleWithDelay(InfoShrinkDelay, &t, engine::Vec3(0.0f), InfoGrowTime));
  StartRoutine(ZeltLibrary::Deactivate(bubble, InfoHideTime));
  // Called by name, so the string must match the one in DeclareCalls. It shares the delay of the
  // deactivation, so taps are accepted again about when the bubble goes.
  CallLater("AllowItemInfo", InfoHideTime);
  if (SoundSystem* sound = SoundSystem::Instance()) sound->TryToClick();
  if (VibrateSystem* haptics = VibrateSystem::Instance()) haptics->TryToTaptic(TapticTypes::Light);
}

void GoodPanelUI::AllowItemInfo() { isItemInfoPanelShowed_ = false; }

// Answers the tap with a sound, a light haptic tap and a log line; data_ and the button's state
// stay as they are.
void GoodPanelUI::OnBuyButtonClick() {
  if (SoundSystem* sound = SoundSystem::Instance()) sound->TryToClick();
  if (VibrateSystem* haptics = VibrateSystem::Instance()) haptics->TryToTaptic(TapticTypes::Light);
  engine::Log::Info("Buy button click");
}
