/*
 * Offers a temporary gain in carrying weight for a rewarded ad and counts it down in game hours.
 * Too heavy a load shows the offer; the reward starts the bonus, and each new hour updates the
 * timer and the record until the bonus ends. The running bonus is mirrored in the ads data, from
 * which the first SetEvents call resumes it. Start should have read the settings by then, because
 * the start hour is worked out from the bonus length.
 */
#include "inventory/weight/AdditionalWeightBonus.h"

#include <cstdio>

#include "core/LocalizationIDs.h"
#include "core/TimeSystem.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/weight/WeightHandler.h"
#include "inventory/weight/WeightView.h"
#include "player/PlayerManager.h"
#include "progression/ads/AdsSystem.h"

namespace {

// Null when the player, his inventory or its weight handler is absent.
WeightHandler* InventoryWeight() {
  const PlayerManager* player = PlayerManager::Instance();
  const InventoryManager* inventory = player != nullptr ? player->Inventory() : nullptr;
  return inventory != nullptr ? inventory->Weight() : nullptr;
}

}  // namespace

int AdditionalWeightBonus::CurrentHour() {
  const TimeSystem* clock = TimeSystem::Instance();
  return clock != nullptr ? clock->GetHoursSinceStart() : 0;
}

// Started at hour 10 with a length of 24, the bonus has 24 + 10 - 15 = 19 hours left at hour 15.
int AdditionalWeightBonus::TimeToEndBonus() const {
  return bonusHoursLength_ + startBonusHour_ - CurrentHour();
}

bool AdditionalWeightBonus::IsOfferShown() const {
  const engine::SceneObject* button = additionalWeightBonusRVButton_.Get();
  return button != nullptr && button->ActiveSelf();
}

void AdditionalWeightBonus::Start() {
  const AdsSystem* ads = AdsSystem::Instance();
  const AdsSettings* settings = ads != nullptr ? ads->Settings() : nullptr;
  if (settings != nullptr) {
    bonusHoursLength_ = settings->InventoryAdditionalWeightTime;
    weightBonus_ = settings->InventoryAdditionalWeightSize;
  }
  if (engine::Text* text = additionalWeightButtonText_.Get()) {
    // Composed after the settings are read, so the button names the size and length a reward will
    // use.
    text->SetText("+" + std::to_string(weightBonus_) + " " + Localize(LocalizationIDs::Menu_AddWeightKg) +
                  "\n" + Localize(LocalizationIDs::Menu_AddWeightFor) + " " +
                  std::to_string(bonusHoursLength_) + Localize(LocalizationIDs::Menu_Hoursh));
  }
}

void AdditionalWeightBonus::SetEvents() {
  if (!subscribed_) {
    WeightView::OnNormalWeight.Add(this, &AdditionalWeightBonus::OnNormalWeight);
    WeightView::OnOverheadWeight.Add(this, &AdditionalWeightBonus::OnOverheadWeight);
    TimeSystem::NewHour.Add(this, &AdditionalWeightBonus::OnNewHour);
    subscribed_ = true;
  }
  // The game is loaded by now: the clock and the inventory are the saved ones.
  if (!resumed_) {
    resumed_ = true;
    ResumeSavedBonus();
  }
}

void AdditionalWeightBonus::ClearEvents() {
  if (!subscribed_) return;
  WeightView::OnNormalWeight.Remove(this, &AdditionalWeightBonus::OnNormalWeight);
  WeightView::OnOverheadWeight.Remove(this, &AdditionalWeightBonus::OnOverheadWeight);
  TimeSystem::NewHour.Remove(this, &AdditionalWeightBonus::OnNewHour);
  subscribed_ = false;
}

// The start hour is derived backwards and may lie before the load: at hour 100 with 10 hours left
// of 24 it becomes 86, and TimeToEndBonus gives 24 + 86 - 100 = 10 again.
void AdditionalWeightBonus::ResumeSavedBonus() {
  const AdsSystem* ads = AdsSystem::Instance();
  if (ads == nullptr) return;
  const AdsSystem::AdsData& data = ads->Data();
  if (!data.IsExtraWeightBonusEnabled) {
    OnRemoveAdditionalWeight.Invoke();
    return;
  }
  isBonusActive_ = true;
  // So that the hours left are the saved ones.
  startBonusHour_ = CurrentHour() + data.ExtraWeightBonusTimeLeft - bonusHoursLength_;
  currentWeightBonus_ = data.ExtraWeightBonusSize;
  ShowTimer(true);
  RefreshTimer();
  // Handed straight to the weight handler; OnAddAdditionalWeight is raised only for a newly earned
  // reward.
  if (WeightHandler* weight = InventoryWeight()) {
    weight->OnRVWeightBonus(static_cast<float>(currentWeightBonus_));
  }
}

void AdditionalWeightBonus::OnOverheadWeight() {
  const AdsSystem* ads = AdsSystem::Instance();
  if (ads == nullptr || ads->Data().IsAdsDisabledOnTutorial || isBonusActive_) return;
  ShowButton(true);
}

void AdditionalWeightBonus::OnNormalWeight() { ShowButton(false); }

void AdditionalWeightBonus::OnAdditionalWeightButtonClick() {
  AdsSystem* ads = AdsSystem::Instance();
  if (ads == nullptr) return;
  // The reward may arrive after this component is gone, so the callback holds a Ref and then does
  // nothing.
  const engine::Ref<AdditionalWeightBonus> self(this);
  ads->TryToShowRewarded(RewardedPlacementTypes::AddWeightForTime, [self] {
    if (AdditionalWeightBonus* bonus = self.Get()) bonus->OnReward();
  });
}

void AdditionalWeightBonus::OnReward() {
  ShowButton(false);
  // A reward earned during a running bonus adds to it, 10 and 10 making 20, and the full length
  // starts anew for the whole sum.
  currentWeightBonus_ = isBonusActive_ ? currentWeightBonus_ + weightBonus_ : weightBonus_;
  isBonusActive_ = true;
  // Set before the record and the timer, as both compute the hours left from it.
  startBonusHour_ = CurrentHour();
  WriteRecord();
  if (AdsSystem* ads = AdsSystem::Instance()) ads->Save();
  OnAddAdditionalWeight.Invoke(static_cast<float>(currentWeightBonus_));
  ShowTimer(true);
  RefreshTimer();
}

void AdditionalWeightBonus::OnNewHour(int) {
  if (!isBonusActive_) return;
  RefreshTimer();
  WriteRecord();
  // The check comes last because WriteRecord marks the bonus as enabled and would undo what
  // EndBonus clears. With start 10 and length 24 the timer shows 00 at hour 34, and the bonus ends
  // at hour 35.
  if (CurrentHour() - startBonusHour_ > bonusHoursLength_) EndBonus();
}

void AdditionalWeightBonus::EndBonus() {
  // Cleared before the removal is announced, so an overweight signal set off by it can show the
  // offer again.
  isBonusActive_ = false;
  currentWeightBonus_ = 0;
  ShowTimer(false);
  OnRemoveAdditionalWeight.Invoke();
  if (AdsSystem* ads = AdsSystem::Instance()) {
    AdsSystem::AdsData& data = ads->Data();
    data.IsExtraWeightBonusEnabled = false;
    data.ExtraWeightBonusSize = 0;
    data.ExtraWeightBonusTimeLeft = 0;
  }
}

// Marks the bonus as enabled every time, so call it only while one is running. It changes the data
// without saving; OnReward calls Save itself.
void AdditionalWeightBonus::WriteRecord() {
  AdsSystem* ads = AdsSystem::Instance();
  if (ads == nullptr) return;
  AdsSystem::AdsData& data = ads->Data();
  data.IsExtraWeightBonusEnabled = true;
  data.ExtraWeightBonusSize = currentWeightBonus_;
  data.ExtraWeightBonusTimeLeft = TimeToEndBonus();
}

void AdditionalWeightBonus::RefreshTimer() {
  engine::Text* text = weightBonusTimeText_.Get();
  if (text == nullptr) return;
  char hours[16];
  // Padded to two digits: 5 hours read as 05.
  std::snprintf(hours, sizeof hours, "%02d", TimeToEndBonus());
  text->SetText(hours + Localize(LocalizationIDs::Menu_Hoursh) + " " +
                Localize(LocalizationIDs::Menu_AddWeightLeft));
}

void AdditionalWeightBonus::ShowButton(bool shown) {
  if (engine::SceneObject* button = additionalWeightBonusRVButton_.Get()) {
    if (button->ActiveSelf() != shown) button->SetActive(shown);
  }
}

void AdditionalWeightBonus::ShowTimer(bool shown) {
  if (engine::SceneObject* panel = weightBonusInfoPanel_.Get()) {
    if (panel->ActiveSelf() != shown) panel->SetActive(shown);
  }
}

void AdditionalWeightBonus::Fields(engine::FieldVisitor& v) {
  v.Field("_additionalWeightBonusRVButton", additionalWeightBonusRVButton_);
  v.Field("_additionalWeightButtonText", additionalWeightButtonText_);
  v.Field("_weightBonusInfoPanel", weightBonusInfoPanel_);
  v.Field("_weightBonusTimeText", weightBonusTimeText_);
}
