#pragma once

#include <memory>
#include <string>

#include "core/IEventable.h"
#include "engine/scene/Component.h"
#include "progression/ads/InterstitialPlacementTypes.h"
#include "progression/ads/RewardedPlacementTypes.h"
#include "progression/tutorial/TutorialStates.h"

namespace engine {
struct AnalyticsApp;
}
class GoodDataObject;

// Turns game facts into analytics events (a persistent system, "Analytics
// System"). When it starts it asks the app analytics SDK to check its
// dependencies (keeping the SDK's default application once they are all
// there) and starts the game analytics SDK with the build's keys at once.
// From the game's start (SetEvents) to its teardown (ClearEvents) it hears
// the other systems' events and sends each to both SDKs with the event and
// parameter names the analytics back end expects.
//
// A rewarded video is reported twice: its show when it starts, its reward
// when the reward runs (a video closed early earns no reward event). A run
// without the analytics services installed sends nothing.
class AnalyticsSystem : public engine::Component, public IEventable {
 public:
  // The ad SDK's name in ad events.
  static constexpr const char* AdsSdkName = "Ads";
  // The currency of resource events.
  static constexpr const char* Currency = "Money";

  void Start() override;
  void SetEvents() override;
  void ClearEvents() override;
  void OnDestroy() override;

  void OnDeath();
  void OnShowInterstitial(InterstitialPlacementTypes type);
  void OnShowRewarded(RewardedPlacementTypes type);
  void OnRewardedVideoRewarded(RewardedPlacementTypes type);
  void OnTutorialAction(TutorialStates state);
  void OnQuestComplete(int questNumber, std::string type);
  void OnBuyGoodWithGameCurrency(const GoodDataObject* data, int price);
  void OnAddContainerMoney(int amount);
  void OnAddContainerRVMoney(int amount);
  void OnAddShopRVMoney(int amount);
  void AddTaskRewardMoney(int money);
  void OnNewDay(int day);
  void OnNewHour(int hour);
  void OnDaysGone();
  void OnOpenShop();

  // The app SDK's default application (null until its check said available).
  const engine::AnalyticsApp* Application() const { return application_.get(); }
  bool IsListening() const { return listening_; }
  // Events handed to the app SDK and to the game SDK in this run.
  int AppEventsSent() const { return appEventsSent_; }
  int GameEventsSent() const { return gameEventsSent_; }

 private:
  std::shared_ptr<const engine::AnalyticsApp> application_;
  bool listening_ = false;
  int appEventsSent_ = 0;
  int gameEventsSent_ = 0;
};
