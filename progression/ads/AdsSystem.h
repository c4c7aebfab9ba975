#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/IEventable.h"
#include "core/SingletonBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Template.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"
#include "progression/ads/AdsSettings.h"
#include "progression/ads/InterstitialPlacementTypes.h"
#include "progression/ads/RewardedPlacementTypes.h"

namespace engine {
class AdsService;
}

// The game's one entry to advertising (a persistent system): starts the ads
// SDK with the player's consent, shows rewarded videos and hands their reward
// back on the main thread, paces interstitials, and keeps the small ads
// record "AdsSettings".
//
// The SDK's callbacks (heard through its three listener interfaces) only set
// flags; the reward and the close handling run in this component's next
// Update. Times are the engine's scaled seconds since the application started.
class AdsSystem : public SingletonBehaviour<AdsSystem>, public IEventable {
 public:
  // The saved record, key "AdsSettings".
  struct AdsData {
    bool IsAdsEnabled = true;  // never cleared by the game
    bool IsCheckInternetEnabled = false;  // the internet check may pause the game
    bool IsAdsDisabledOnTutorial = true;  // no offers and no interstitials yet
    int AdsDisabledMinutesLeft = 0;       // stored only
    bool IsExtraWeightBonusEnabled = false;
    int ExtraWeightBonusTimeLeft = 0;  // game hours
    int ExtraWeightBonusSize = 0;      // kg
    float AdsTimerKoefficient = 1.0f;  // factor on every pacing delay
    int RVMoneyCounter = 0;            // coin videos watched in the shop this run

    template <class V>
    static void Fields(V& v) {
      v("IsAdsEnabled", &AdsData::IsAdsEnabled);
      v("IsCheckInternetEnabled", &AdsData::IsCheckInternetEnabled);
      v("IsAdsDisabledOnTutorial", &AdsData::IsAdsDisabledOnTutorial);
      v("AdsDisabledMinutesLeft", &AdsData::AdsDisabledMinutesLeft);
      v("IsExtraWeightBonusEnabled", &AdsData::IsExtraWeightBonusEnabled);
      v("ExtraWeightBonusTimeLeft", &AdsData::ExtraWeightBonusTimeLeft);
      v("ExtraWeightBonusSize", &AdsData::ExtraWeightBonusSize);
      v("AdsTimerKoefficient", &AdsData::AdsTimerKoefficient);
      v("RVMoneyCounter", &AdsData::RVMoneyCounter);
    }
  };

  AdsSystem();
  ~AdsSystem() override;

  static inline engine::Event<InterstitialPlacementTypes> OnShowInterstitial;
  static inline engine::Event<RewardedPlacementTypes> OnShowRewarded;
  // A rewarded video of that placement was watched to its end: raised in the
  // frame its reward runs, just before it (never for a video closed early or
  // one that failed).
  static inline engine::Event<RewardedPlacementTypes> OnRewardedVideoRewarded;
  static inline engine::Event<> OnInterstitialClosed;

  static constexpr const char* SettingsDataFilename = "AdsSettings";
  // Seconds between two runs of each interstitial checker.
  static constexpr float CheckAFKTimer = 5.0f;
  // The ad kinds the SDK is started with: interstitial (1) and rewarded video (4).
  static constexpr int adTypes = 5;
  // The settings-store key of the player's consent: 1 accepted, -1 declined.
  static constexpr const char* AcceptAdsKey = "AcceptAds";

  // The authored tuning (null when the data gives none).
  const AdsSettings* Settings() const { return settings_.Get(); }
  AdsData& Data() { return data_; }
  const AdsData& Data() const { return data_; }

  // Whether an interstitial may be shown now (the pacing rules).
  bool IsReadyToShowInterstitial() const;
  // Whether rewarded offers may be made (the tutorial's ad-free period is over).
  bool IsReadyToShowRewarded() const { return !data_.IsAdsDisabledOnTutorial; }
  bool IsReadyToShowMoneyRewarded() const { return !data_.IsAdsDisabledOnTutorial; }
  bool AdIsShowing() const { return isInterstitialShowed_ || isRewardedShowed_; }
  bool IsInitialized() const { return isInitialized_; }

  // Starts the SDK once per run: 1 gives personalised ads (the player
  // accepted), any other answer the non-personalised path.
  void InitializeSDK(int answer);
  // Starts the SDK with the stored consent ("AcceptAds"), or non-personalised
  // when the player has not answered.
  void TryToInitializeADS();
  // Ends the tutorial's ad-free period and switches the internet check on.
  void EnableAds();

  // Shows a rewarded video for `type`. True when it started; then
  // `actionOnRewarded` runs once, on the main thread, one frame after the
  // video is reported watched to its end, and never for a video closed early
  // or one that fails; for those `actionOnNotRewarded` (when given) runs once,
  // on the main thread, in the next frame. False (with the not-ready notice
  // when no video can be had) when nothing started, and then neither action
  // runs; a request while an ad shows is refused.
  bool TryToShowRewarded(RewardedPlacementTypes type, std::function<void()> actionOnRewarded,
                         std::function<void()> actionOnNotRewarded = nullptr);
  // Shows an interstitial for `type` when the SDK has one it may show.
  void TryToShowInterstitial(InterstitialPlacementTypes type);

  // Writes the record under "AdsSettings". A full save of the game writes it in its own
  // batch (one commit with the game's records).
  void Save();
  // After a full save, which wrote the record with it: only when that save failed is the
  // record written again, on its own.
  void OnGameSaved();
  // Restarts the idle clock.
  void ClearAFKTimer();

  // Shows started in this run, for reports.
  int ShownRewardedCount() const { return shownRewarded_; }
  int ShownInterstitialCount() const { return shownInterstitial_; }
  // The not-ready notice on screen, or null.
  engine::SceneObject* NotReadyNotice() const { return currentNotReadyUI_.Get(); }
  // Engine times (scaled seconds) of the last interstitial, input and reward.
  double LastTimeShowingInter() const { return lastTimeShowingInter_; }
  double LastInteractionTime() const { return lastInteractionTime_; }
  double LastTimeShowingRewarded() const { return lastTimeShowingRewarded_; }

  void SetEvents() override;
  void ClearEvents() override;
  void Update() override;
  void OnDestroy() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("TryToInitializeADS", &AdsSystem::TryToInitializeADS);
    calls.Add("DestroyNotReadyUI", &AdsSystem::DestroyNotReadyUI);
  }

  void Fields(engine::FieldVisitor& v);

 protected:
  void AfterInit() override;

 private:
  static constexpr float kNotReadyNoticeSeconds = 2.0f;
  // Hears the SDK for this system (the listener interfaces' names would
  // clash with this class's own events).
  class SdkListener;
  friend class SdkListener;

  // The SDK's callbacks.
  void OnSdkInitializationFinished(const std::vector<std::string>& errors);
  void OnSdkInterstitialShowFailed();
  void OnSdkInterstitialClosed();
  void OnSdkRewardedVideoShowFailed();
  void OnSdkRewardedVideoFinished();
  void OnSdkRewardedVideoClosed(bool finished);

  // The SDK, or null when the run has no advertising service.
  static engine::AdsService* Sdk();
  static double Now();
  void ShowNotReadyNotice();
  void DestroyNotReadyUI();
  // The rewarded video ended without a reward (closed early, or failed).
  void DropReward();
  engine::Routine CheckersLoop();
  void OnAwayFromGameChecker();
  void OnRegularInterstitialChecker();

  engine::Ref<AdsSettings> settings_;
  engine::Ref<engine::Template> adsNotReadyUI_;
  engine::Ref<engine::SceneObject> currentNotReadyUI_;
  // Seconds of the warning before the interstitials the checkers start.
  int interstitialWarningSeconds_ = 10;

  std::function<void()> actionOnEarned_;
  // The placement of the rewarded video shown last.
  RewardedPlacementTypes rewardedType_ = RewardedPlacementTypes::RefillNeeds;
  std::function<void()> actionOnNotEarned_;
  // A rewarded video ended without its reward; its action runs next frame.
  bool isRewardedDropped_ = false;
  double lastTimeShowingInter_ = 0.0;
  double lastInteractionTime_ = 0.0;
  double lastTimeShowingRewarded_ = 0.0;
  bool isInterstitialShowed_ = false;
  bool isRewardedShowed_ = false;
  bool isRewardedFinished_ = false;
  bool isInterFinished_ = false;
  // A rewarded show whose outcome (reward or none) has not been reported yet.
  bool rewardPending_ = false;
  // "Show failed" callbacks still to come for shows that the SDK refused at
  // once (those were handled when refused).
  int staleInterstitialFailures_ = 0;
  int staleRewardedFailures_ = 0;
  AdsData data_;
  std::unique_ptr<SdkListener> listener_;
  bool isInitialized_ = false;
  int shownRewarded_ = 0;
  int shownInterstitial_ = 0;
};
