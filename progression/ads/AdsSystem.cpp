/*
 * Starts the ads SDK once, shows interstitials and rewarded videos, and runs the callers' reward
 * actions. SDK reports come in through a listener that records their outcome in flags; the next
 * Update turns those flags into events and actions. From initialisation on, a loop runs two checks
 * that ask for an interstitial, after a warning, when the player has been idle or the regular
 * timer has run out. Both checks rely on IsReadyToShowInterstitial for the pacing rules, which
 * TryToShowInterstitial does not test itself. A small saved record holds the switches and the
 * delay factor.
 */
#include "progression/ads/AdsSystem.h"

#include <limits>
#include <string>
#include <utility>

#include "core/GameController.h"
#include "core/LocalizationIDs.h"
#include "core/SaveSystem.h"
#include "core/TimeSystem.h"
#include "core/ui/TimeSkipUI.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Instantiate.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/services/AdsService.h"
#include "engine/services/Services.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "inventory/ui/InventoryView.h"
#include "player/PlayerManager.h"
#include "player/look/MouseLook.h"
#include "player/run/RunController.h"
#include "progression/ads/WarningToAd.h"
#include "progression/shop/ShopUI.h"

namespace {

engine::SaveStore& Store() { return engine::Storage::Current().Saves(); }

}  // namespace

// Forwards each SDK report to the matching OnSdk method of its owner. It holds a plain reference,
// so it must not outlive the AdsSystem that owns it.
class AdsSystem::SdkListener : public engine::AdsInitializationListener,
                               public engine::InterstitialAdListener,
                               public engine::RewardedVideoAdListener {
 public:
  explicit SdkListener(AdsSystem& ads) : ads_(ads) {}
  void OnInitializationFinished(const std::vector<std::string>& errors) override {
    ads_.OnSdkInitializationFinished(errors);
  }
  void OnInterstitialShowFailed() override { ads_.OnSdkInterstitialShowFailed(); }
  void OnInterstitialClosed() override { ads_.OnSdkInterstitialClosed(); }
  void OnRewardedVideoShowFailed() override { ads_.OnSdkRewardedVideoShowFailed(); }
  // Both arguments are ignored: the reward is the action that the caller gave to
  // TryToShowRewarded.
  void OnRewardedVideoFinished(double, const std::string&) override {
    ads_.OnSdkRewardedVideoFinished();
  }
  void OnRewardedVideoClosed(bool finished) override { ads_.OnSdkRewardedVideoClosed(finished); }

 private:
  AdsSystem& ads_;
};

// Constructor and destructor are defined here because the unique_ptr to SdkListener needs the
// complete type to delete it.
AdsSystem::AdsSystem() = default;
AdsSystem::~AdsSystem() = default;

engine::AdsService* AdsSystem::Sdk() {
  const engine::Services* services = engine::Services::Find();
  return services != nullptr ? services->FindAds() : nullptr;
}

double AdsSystem::Now() { return engine::Time::TimeSinceStart(); }

void AdsSystem::AfterInit() {
  engine::DontDestroyOnLoad(&sceneObject());
  engine::SaveStore& store = Store();
  if (store.Exists(SettingsDataFilename)) {
    // A damaged record loads as a new one (the store keeps the file aside).
    data_ = store.Load<AdsData>(SettingsDataFilename, AdsData{});
  } else {
    data_ = AdsData{};
    Save();
  }
  // Every run offers the full number of coin videos.
  data_.RVMoneyCounter = 0;
  // Started straight in the game scene (no boot scene to ask for consent).
  if (engine::Engine::Current().ActiveScene().Name() == GameController::GameSceneName) {
    // The string must match a name added in DeclareCalls.
    CallLater("TryToInitializeADS", 1.0f);
  }
}

void AdsSystem::TryToInitializeADS() {
  // Only an answer of 1 is consent to personalised ads; no answer (the
  // player was never asked) takes the non-personalised path.
  engine::SettingsStore& settings = engine::Storage::Current().Settings();
  InitializeSDK(settings.Has(AcceptAdsKey) ? settings.GetInt(AcceptAdsKey, 0) : 0);
}

void AdsSystem::InitializeSDK(int answer) {
  if (isInitialized_) return;
  // Set even when there is no advertising service, so a second call can never start a second
  // checker loop.
  isInitialized_ = true;
  engine::Log::Info("Initialize SDK with " + std::to_string(answer));
  if (engine::AdsService* sdk = Sdk()) {
    // The SDK tells all it does, in every build (it never writes the key).
    sdk->SetLogLevel(engine::AdsLogLevel::Verbose);
    listener_ = std::make_unique<SdkListener>(*this);
    // Listeners and consent are handed over before Initialize, so they are in place when the SDK
    // starts. The SDK gets raw pointers; listener_ stays the owner.
    sdk->SetRewardedVideoListener(listener_.get());
    sdk->SetInterstitialListener(listener_.get());
    sdk->SetAutoCache(engine::AdType::Interstitial, true);
    sdk->SetAutoCache(engine::AdType::RewardedVideo, true);
    const bool personalised = answer == 1;
    sdk->UpdateGdprConsent(personalised ? engine::GdprConsent::Personalized
                                        : engine::GdprConsent::NonPersonalized);
    sdk->UpdateCcpaConsent(personalised ? engine::CcpaConsent::OptIn : engine::CcpaConsent::OptOut);
    // The application key is a build setting; it is handed over, never written out.
    const engine::Services* services = engine::Services::Find();
    const engine::BuildSettings* build = services != nullptr ? services->FindBuild() : nullptr;
    // adTypes is 5, the sum of 1 for interstitials and 4 for rewarded videos.
    sdk->Initialize(build != nullptr ? build->adsAppKey : std::string(), adTypes, listener_.get());
    sdk->MuteVideosIfCallsMuted(true);
  } else {
    engine::Log::Warning("Ads: the run has no advertising service; no ads are shown");
  }
  StartRoutine(CheckersLoop());
}

void AdsSystem::EnableAds() {
  const double now = Now();
  // Both clocks start afresh, so time spent in the tutorial counts neither as idle time nor
  // towards the delay between interstitials.
  lastTimeShowingInter_ = now;
  lastInteractionTime_ = now;
  // No pause after a rewarded video holds back the first interstitial.
  lastTimeShowingRewarded_ = -std::numeric_limits<float>::max();
  data_.IsAdsDisabledOnTutorial = false;
  if (data_.IsAdsEnabled) data_.IsCheckInternetEnabled = true;
  Save();
}

// Every condition must hold, and without settings the answer is no. The factor k stretches the
// three delays tested here: with k = 2 and a MinDelayBetweenShowAdsInter of 60, more than 120
// seconds must have passed since the last interstitial.
bool AdsSystem::IsReadyToShowInterstitial() const {
  const AdsSettings* s = settings_.Get();
  if (s == nullptr) return false;
  const double k = data_.AdsTimerKoefficient;
  const double now = Now();
  if (!data_.IsAdsEnabled) return false;
  if (now < s->StartDelayBeforeShowingInter * k) return false;
  if (!(now - lastTimeShowingInter_ > s->MinDelayBetweenShowAdsInter * k)) return false;
  if (data_.IsAdsDisabledOnTutorial) return false;
  if (!(now - lastTimeShowingRewarded_ > s->InterPauseAfterAnyRewarded * k)) return false;
  if (isInterstitialShowed_) return false;
  if (const TimeSystem* clock = TimeSystem::Instance(); clock != nullptr && clock->IsSkipMode()) {
    return false;
  }
  if (const PlayerManager* player = PlayerManager::Instance();
      player != nullptr && player->IsUnderAttack()) {
    return false;
  }
  return true;
}

// Pacing is left to the caller. This only makes sure that no ad is showing and that the SDK has an
// interstitial it may show for the placement.
void AdsSystem::TryToShowInterstitial(InterstitialPlacementTypes type) {
  if (AdIsShowing()) {
    engine::Log::Warning("Ads: an ad is showing; the interstitial is not asked for");
    return;
  }
  engine::AdsService* sdk = Sdk();
  if (sdk == nullptr || !sdk->IsLoaded(engine::AdType::Interstitial)) return;
  const std::string& placement = engine::NameOf(type);
  if (!sdk->CanShow(engine::AdType::Interstitial, placement)) return;
  // Set before Show, because the close and failure handlers ignore reports while this flag is
  // down.
  isInterstitialShowed_ = true;
  // Update sets this again when the ad closes, so in the end the delay runs from the close and not
  // from the start.
  lastTimeShowingInter_ = Now();
  if (!sdk->Show(engine::AdType::Interstitial, placement)) {
    // Refused after all: closed as if shown, and the SDK's own "show
    // failed" report of it is not taken for a later show.
    ++staleInterstitialFailures_;
    // The next Update lowers the shown flag and raises OnInterstitialClosed, so code waiting for
    // the close hears of a refused show too.
    isInterFinished_ = true;
    return;
  }
  ++shownInterstitial_;
  OnShowInterstitial.Invoke(type);
}

bool AdsSystem::TryToShowRewarded(RewardedPlacementTypes type,
                                  std::function<void()> actionOnRewarded,
                                  std::function<void()> actionOnNotRewarded) {
  if (AdIsShowing()) {
    engine::Log::Warning("Ads: an ad is showing; the rewarded video is refused");
    return false;
  }
  engine::AdsService* sdk = Sdk();
  const std::string& placement = engine::NameOf(type);
  if (sdk != nullptr && sdk->IsLoaded(engine::AdType::RewardedVideo) &&
      sdk->CanShow(engine::AdType::RewardedVideo, placement)) {
    if (sdk->Show(engine::AdType::RewardedVideo, placement)) {
      // The actions are stored only once Show has accepted, so a refused request leaves nothing
      // behind that could run later.
      actionOnEarned_ = std::move(actionOnRewarded);
      actionOnNotEarned_ = std::move(actionOnNotRewarded);
      rewardedType_ = type;
      isRewardedDropped_ = false;
      isRewardedShowed_ = true;
      rewardPending_ = true;
      ++shownRewarded_;
      OnShowRewarded.Invoke(type);
      return true;
    }
    // The refusal is answered here by returning false; the count lets OnSdkRewardedVideoShowFailed
    // skip the SDK's own report of it.
    ++staleRewardedFailures_;
  }
  ShowNotReadyNotice();
  return false;
}

void AdsSystem::ShowNotReadyNotice() {
  // While a notice is up, no second one is made and its time is not extended.
  if (currentNotReadyUI_) return;
  if (!adsNotReadyUI_) {
    engine::Log::Warning("Ads: no template for the ad-not-ready notice");
    return;
  }
  engine::SceneObject* notice = engine::Instantiate(adsNotReadyUI_);
  if (notice == nullptr) return;
  if (engine::Text* text = notice->GetComponentInChildren<engine::Text>(true)) {
    text->SetText(Localize(LocalizationIDs::Menu_AdNotReady));
  }
  currentNotReadyUI_ = notice;
  CallLater("DestroyNotReadyUI", kNotReadyNoticeSeconds);
}

void AdsSystem::DestroyNotReadyUI() {
  if (engine::SceneObject* notice = currentNotReadyUI_.Get()) engine::Destroy(notice);
  // An empty reference lets ShowNotReadyNotice create the next notice.
  currentNotReadyUI_.Reset();
}

// The reward action is dropped at once, while the other one waits for Update. If the caller gave
// no such action, there is nothing to run and the flag stays down.
void AdsSystem::DropReward() {
  actionOnEarned_ = nullptr;
  if (actionOnNotEarned_) isRewardedDropped_ = true;
}

void AdsSystem::Update() {
  // The reward first, then the interstitial's close, as the SDK reported them.
  if (isRewardedFinished_) {
    isRewardedFinished_ = false;
    // The action is moved out and both members are emptied before it is called, so it may itself
    // start another video: the actions stored by that new request are not wiped here.
    std::function<void()> reward = std::move(actionOnEarned_);
    actionOnEarned_ = nullptr;
    actionOnNotEarned_ = nullptr;
    isRewardedShowed_ = false;
    lastTimeShowingRewarded_ = Now();
    OnRewardedVideoRewarded.Invoke(rewardedType_);
    if (reward) reward();
  }
  if (isRewardedDropped_) {
    isRewardedDropped_ = false;
    // Emptied before the call for the same reason as the reward above.
    std::function<void()> none = std::move(actionOnNotEarned_);
    actionOnNotEarned_ = nullptr;
    if (none) none();
  }
  if (isInterFinished_) {
    isInterFinished_ = false;
    // Lowered before the event, so a handler of OnInterstitialClosed no longer finds this
    // interstitial counted as showing.
    isInterstitialShowed_ = false;
    lastTimeShowingInter_ = Now();
    OnInterstitialClosed.Invoke();
  }
}

void AdsSystem::OnSdkInitializationFinished(const std::vector<std::string>& errors) {
  for (const std::string& e : errors) engine::Log::Warning("Ads: " + e);
}

void AdsSystem::OnSdkInterstitialShowFailed() {
  // Each refused show uses up one failure report. After one refusal the count is 1: the first
  // report lowers it to 0 and is skipped, and the next one is treated as a real failure.
  if (staleInterstitialFailures_ > 0) {
    --staleInterstitialFailures_;
    return;
  }
  if (isInterstitialShowed_) isInterFinished_ = true;
}

void AdsSystem::OnSdkInterstitialClosed() {
  if (isInterstitialShowed_) isInterFinished_ = true;
}

void AdsSystem::OnSdkRewardedVideoShowFailed() {
  if (staleRewardedFailures_ > 0) {
    --staleRewardedFailures_;
    return;
  }
  // Ignored when no outcome is awaited and no video is up.
  if (!rewardPending_ && !isRewardedShowed_) return;
  // As a close without reward.
  rewardPending_ = false;
  isRewardedShowed_ = false;
  DropReward();
}

void AdsSystem::OnSdkRewardedVideoFinished() {
  if (!rewardPending_) return;  // a late or repeated report: the reward is decided
  rewardPending_ = false;
  isRewardedFinished_ = true;
}

void AdsSystem::OnSdkRewardedVideoClosed(bool finished) {
  isRewardedShowed_ = false;
  // After a finished report the outcome is already decided, so the close only lowers the shown
  // flag and the reward is not given twice.
  if (!rewardPending_) return;
  rewardPending_ = false;
  // Watched to the end but closed before the SDK said so: the reward is due
  // all the same.
  if (finished) {
    isRewardedFinished_ = true;
  } else {
    DropReward();
  }
}

// Without a listener_ the SDK was never given one, and there is nothing to detach.
void AdsSystem::OnDestroy() {
  // The SDK must not call a listener that is gone.
  if (!listener_) return;
  if (engine::AdsService* sdk = Sdk()) sdk->ClearListeners();
}

void AdsSystem::Save() { Store().Save(SettingsDataFilename, data_); }

void AdsSystem::OnGameSaved() {
  const SaveSystem* saves = SaveSystem::Instance();
  // With no SaveSystem there was no full save to carry the record, so it is written here as well.
  if (saves == nullptr || !saves->LastSaveWritten()) Save();
}

void AdsSystem::ClearAFKTimer() { lastInteractionTime_ = Now(); }

// The loop has no end of its own. As it waits 5 seconds between passes, an idle limit of 60
// seconds is noticed at roughly 60 to 65.
engine::Routine AdsSystem::CheckersLoop() {
  while (true) {
    OnAwayFromGameChecker();
    OnRegularInterstitialChecker();
    co_await engine::Wait(CheckAFKTimer);
  }
}

void AdsSystem::OnAwayFromGameChecker() {
  const AdsSettings* s = settings_.Get();
  if (s == nullptr) return;
  // AFKInterTime is compared as authored; AdsTimerKoefficient acts only on the delays inside
  // IsReadyToShowInterstitial.
  if (Now() - lastInteractionTime_ > s->AFKInterTime && IsReadyToShowInterstitial()) {
    if (WarningToAd* warning = engine::FindFirst<WarningToAd>()) {
      warning->TryToStartInterstitialTimer(InterstitialPlacementTypes::OnLongAFK, interstitialWarningSeconds_);
    }
    // Restarted even when no WarningToAd was found, so the next attempt comes after another full
    // idle period and not on the next pass.
    lastInteractionTime_ = Now();
  }
}

void AdsSystem::OnRegularInterstitialChecker() {
  const AdsSettings* s = settings_.Get();
  if (s == nullptr) return;
  // The regular timer and the minimum delay measure from the same moment, so the longer one
  // decides. With 180 and 60 seconds and a factor of 1, more than 180 seconds must pass.
  if (Now() - lastTimeShowingInter_ > s->MinDelayForRegularInter && IsReadyToShowInterstitial()) {
    if (WarningToAd* warning = engine::FindFirst<WarningToAd>()) {
      warning->TryToStartInterstitialTimer(InterstitialPlacementTypes::OnRegularInterstitialByTimer,
                                           interstitialWarningSeconds_);
    }
    // Moved on when the warning is asked for, whether or not an ad follows. This also restarts the
    // minimum delay, which holds back the idle check too.
    lastTimeShowingInter_ = Now();
  }
}

// Each Add needs its Remove in ClearEvents, so change both lists together. Apart from the save
// event, these are the actions that count as the player being present.
void AdsSystem::SetEvents() {
  SaveSystem::OnSave.Add(this, &AdsSystem::OnGameSaved);
  RunController::OnWalk.Add(this, &AdsSystem::ClearAFKTimer);
  RunController::OnRun.Add(this, &AdsSystem::ClearAFKTimer);
  MouseLook::OnRotateCamera.Add(this, &AdsSystem::ClearAFKTimer);
  InventoryView::OnOpenInventory.Add(this, &AdsSystem::ClearAFKTimer);
  InventoryView::OnCloseInventory.Add(this, &AdsSystem::ClearAFKTimer);
  ShopUI::OnOpenShop.Add(this, &AdsSystem::ClearAFKTimer);
  ShopUI::OnCloseShop.Add(this, &AdsSystem::ClearAFKTimer);
  TimeSkipUI::OnStartSkip.Add(this, &AdsSystem::ClearAFKTimer);
}

void AdsSystem::ClearEvents() {
  SaveSystem::OnSave.Remove(this, &AdsSystem::OnGameSaved);
  RunController::OnWalk.Remove(this, &AdsSystem::ClearAFKTimer);
  RunController::OnRun.Remove(this, &AdsSystem::ClearAFKTimer);
  MouseLook::OnRotateCamera.Remove(this, &AdsSystem::ClearAFKTimer);
  InventoryView::OnOpenInventory.Remove(this, &AdsSystem::ClearAFKTimer);
  InventoryView::OnCloseInventory.Remove(this, &AdsSystem::ClearAFKTimer);
  ShopUI::OnOpenShop.Remove(this, &AdsSystem::ClearAFKTimer);
  ShopUI::OnCloseShop.Remove(this, &AdsSystem::ClearAFKTimer);
  TimeSkipUI::OnStartSkip.Remove(this, &AdsSystem::ClearAFKTimer);
}

// Only authored values are listed. The saved record has its own list in AdsData::Fields, and the
// timers and flags are state of the current run.
void AdsSystem::Fields(engine::FieldVisitor& v) {
  v.Field("_settings", settings_);
  v.Field("_adsNotReadyUI", adsNotReadyUI_);
  v.Field("_interstitialWarningSeconds", interstitialWarningSeconds_);
}
