/*
 * Runs the need bars as a group, along three paths. Two delayed calls that reschedule themselves
 * drive the refill offer: one polls the remote flag, the other reads that flag and slides the
 * button. A tap on the button leads through the video to OnRefillEarned, which raises OnRefill and
 * leaves the filling to its listeners. Tutorial states pick the active bars, partly by need type
 * and partly by place in needsViews_, so the list's order matters: temperature first, food and
 * drink within the first three.
 */
#include "player/needs/NeedsView.h"

#include "core/GameController.h"
#include "core/LocalizationIDs.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/localization/Localization.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/services/GameAnalyticsService.h"
#include "engine/services/Services.h"
#include "player/needs/NeedState.h"
#include "progression/ads/AdsSystem.h"
#include "progression/internet/InternetConnectionSystem.h"

namespace {

// The needs' values while the tutorial introduces their bars.
constexpr float kTutorialCold = 0.33f;
constexpr float kTutorialWarm = 1.0f;
constexpr float kTutorialHunger = 0.85f;
constexpr float kTutorialThirst = 0.9f;
constexpr float kTutorialEnergy = 0.5f;
// Bars from this place on are hidden while only warmth, food and drink are shown.
constexpr int kFoodAndDrinkBars = 3;

}  // namespace

void NeedsView::Start() {
  if (engine::Text* text = refillButtonText_.Get()) text->SetText(Localize(LocalizationIDs::Menu_Refill));
  refillButton_.Init(refillNeedButton_.Get(), engine::Vec3(0.0f, HiddenOffset, 0.0f));
  // The flag starts out true and is first read after 3 s, before the first offer check at 5 s.
  // While no answer has come, the offer counts as allowed.
  CallLater("CheckNeedToShowRefillOffer", OfferCheckSeconds);
  CallLater("GetABTestRefillAccess", RemoteFlagSeconds);
}

void NeedsView::GetABTestRefillAccess() {
  const engine::Services* services = engine::Services::Find();
  const engine::GameAnalyticsService* analytics =
      services != nullptr ? services->FindGameAnalytics() : nullptr;
  // A missing service or configuration is no refusal: the flag keeps its value and the read is
  // tried again. Once an answer is read, the polling ends.
  if (analytics == nullptr || !analytics->IsRemoteConfigsReady()) {
    CallLater("GetABTestRefillAccess", RemoteFlagSeconds);
    return;
  }
  // The match is exact, so "True" or "1" also turns the offer off.
  abTestRefillNeedsShowed_ = analytics->GetRemoteConfigsValueAsString(RemoteRefillKey) == "true";
}

void NeedsView::CheckNeedToShowRefillOffer() {
  // Leaving without a new CallLater is what ends the checks for good.
  if (!abTestRefillNeedsShowed_) return;  // not in this run
  const AdsSystem* ads = AdsSystem::Instance();
  const InternetConnectionSystem* internet = InternetConnectionSystem::Instance();
  const GameController* controller = GameController::Instance();
  const AdsSettings* settings = ads != nullptr ? ads->Settings() : nullptr;
  // If one of these conditions fails, the button stays as it is and just the next check is
  // scheduled.
  if (ads != nullptr && internet != nullptr && controller != nullptr && settings != nullptr &&
      ads->IsReadyToShowRewarded() && !controller->IsTutorial && internet->ConnectionStatus()) {
    bool low = false;
    for (const auto& ref : needsViews_) {
      const NeedView* bar = ref.Get();
      const ::Need* need = bar != nullptr ? bar->GetNeed() : nullptr;
      // One need at or below the limit is enough.
      if (need != nullptr && need->GetNormalizedValue() <= settings->NeedsRefillMinValue) low = true;
    }
    const double now = engine::Time::TimeSinceStart();
    // With a refill at 100 s and a cooldown of 60 s, the offer may return once the clock is past
    // 160 s. Before the first refill the huge negative start time makes this half of the test
    // pass.
    if (low && now - lastRefillTime_ > settings->NeedsRefillCooldown) {
      refillButton_.SlideIn(*this);
    } else {
      refillButton_.SlideAway(*this);
    }
  }
  CallLater("CheckNeedToShowRefillOffer", OfferCheckSeconds);
}

void NeedsView::OnRefillButtonClick() {
  // The video's answer comes later, when this view may be gone, so the callback holds a Ref and
  // checks it instead of keeping a bare pointer.
  const engine::Ref<NeedsView> self(this);
  refillButton_.AskForVideo(*this, RewardedPlacementTypes::RefillNeeds, [self] {
    if (NeedsView* view = self.Get()) view->OnRefillEarned();
  });
}

void NeedsView::OnRefillEarned() {
  // Restarts the cooldown, which the next offer check measures from here.
  lastRefillTime_ = engine::Time::TimeSinceStart();
  OnRefill.Invoke();
}

void NeedsView::OnNeedClick(int num) {
  // The number comes from the buttons' bindings, so both a place outside the list and an empty
  // slot are caught before the bar is used.
  if (num < 0 || num >= static_cast<int>(needsViews_.size()) || !needsViews_[static_cast<size_t>(num)]) {
    engine::Log::Warning("The needs view has no bar " + std::to_string(num) + " to show");
    return;
  }
  NeedView* bar = needsViews_[static_cast<size_t>(num)].Get();
  bar->ShowCounterValue();
  const ::Need* need = bar->GetNeed();
  // A bar without a need still raises the event, with an empty text.
  const std::string text =
      need != nullptr ? engine::Localization::Shared().Get(need->DescriptionKey()) : std::string();
  OnDescriptionClick.Invoke(bar->transform().Position(), text);
}

void NeedsView::OnShowNeed(NeedType type, float value) {
  for (const auto& ref : needsViews_) {
    NeedView* bar = ref.Get();
    if (bar == nullptr || bar->GetNeed() == nullptr || bar->GetNeed()->Type() != type) continue;
    SetBarShown(bar, true);
    bar->GetNeed()->Set(value);
    // Refresh comes after Set so that the bar is drawn from the new value even if it was not
    // subscribed until now. If the change event has drawn it already, the threshold stops a second
    // drawing.
    bar->Refresh();
  }
}

void NeedsView::SetBarShown(NeedView* bar, bool shown) {
  if (bar != nullptr) bar->sceneObject().SetActive(shown);
}

void NeedsView::ShowBarsBefore(int first) {
  for (size_t i = 0; i < needsViews_.size(); ++i) {
    // With `first` = 3, places 0 to 2 are shown and the rest hidden; 0 hides every bar.
    SetBarShown(needsViews_[i].Get(), static_cast<int>(i) < first);
  }
}

void NeedsView::OnStartTutorial() {
  for (const auto& ref : needsViews_) {
    if (NeedView* bar = ref.Get()) {
      // Each bar is brought up to date and subscribed before it is hidden, to wait for the state
      // that reveals it.
      bar->Refresh();
      SetBarShown(bar, false);
    }
  }
}

void NeedsView::OnUpdateTutorialState(const TutorialUI::TutorialStateSetting& setting) {
  const int all = static_cast<int>(needsViews_.size());
  // The Enable states also set need values; the others change visibility alone.
  switch (setting.Block.Needs) {
    case NeedState::None:
      ShowBarsBefore(0);
      break;
    case NeedState::EnableTemperature:
      // Shows the temperature bar without hiding others, so it builds on the state before it.
      OnShowNeed(NeedType::Temperature, kTutorialCold);
      break;
    case NeedState::OnlyTemperature:
      ShowBarsBefore(1);
      break;
    case NeedState::EnableTemperatureAndFoodAndDrink:
      // Hides by place, while the three calls below show by type.
      for (int i = kFoodAndDrinkBars; i < all; ++i) SetBarShown(needsViews_[static_cast<size_t>(i)].Get(), false);
      OnShowNeed(NeedType::Temperature, kTutorialWarm);
      OnShowNeed(NeedType::Hunger, kTutorialHunger);
      OnShowNeed(NeedType::Thirst, kTutorialThirst);
      break;
    case NeedState::OnlyTempAndFoodAndDrink:
      ShowBarsBefore(kFoodAndDrinkBars);
      break;
    case NeedState::EnableFull:
      ShowBarsBefore(all);
      OnShowNeed(NeedType::Energy, kTutorialEnergy);
      break;
    case NeedState::Full:
      ShowBarsBefore(all);
      break;
  }
}

// The needs keep whatever values the tutorial left them.
void NeedsView::OnFinishTutorial() { ShowBarsBefore(static_cast<int>(needsViews_.size())); }

void NeedsView::Fields(engine::FieldVisitor& v) {
  v.Field("_panelBackground", panelBackground_);
  v.Field("_needsViews", needsViews_);
  v.Field("_refillNeedButton", refillNeedButton_);
  v.Field("_refillButtonText", refillButtonText_);
  v.Field("_descriptionPanel", descriptionPanel_);
}
