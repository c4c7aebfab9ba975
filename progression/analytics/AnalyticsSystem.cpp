/*
 * Translates game events into calls on two analytics SDKs. Start prepares the SDKs, while
 * SetEvents and ClearEvents separately switch the subscriptions on and off. Each handler builds
 * its names and values and passes them to LogApp, LogGame or both; these look the SDK up at the
 * moment of sending and count what they hand over. Some facts go to the game SDK only, so the two
 * counters need not match.
 */
#include "progression/analytics/AnalyticsSystem.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "core/NewDayInformer.h"
#include "core/TimeSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/data/EnumNames.h"
#include "engine/services/Services.h"
#include "inventory/InventoryManager.h"
#include "inventory/ui/ContainerItemsView.h"
#include "inventory/ui/ContextMenuView.h"
#include "inventory/ui/InventoryDragHandler.h"
#include "player/health/HealthController.h"
#include "progression/ads/AdsSystem.h"
#include "progression/shop/GoodDataObject.h"
#include "progression/shop/Shop.h"
#include "progression/shop/ShopUI.h"
#include "progression/tasks/TaskRewardWindow.h"
#include "progression/tasks/TaskSystem.h"
#include "progression/tutorial/TutorialUI.h"

namespace {

using engine::AnalyticsParameter;
using engine::GameAdAction;
using engine::GameAdType;
using engine::ProgressionStatus;
using engine::ResourceFlow;

// Looked up afresh on each call rather than kept, and null when the services or this SDK are
// absent, so callers test the result.
engine::AppAnalyticsService* AppSdk() {
  engine::Services* services = engine::Services::Find();
  return services != nullptr ? services->FindAppAnalytics() : nullptr;
}

engine::GameAnalyticsService* GameSdk() {
  engine::Services* services = engine::Services::Find();
  return services != nullptr ? services->FindGameAnalytics() : nullptr;
}

// `value` in decimal with at least `digits` digits ("D3": 7 -> "007").
std::string Padded(int value, int digits) {
  // The star takes the minimum width from `digits`. Longer numbers are not cut: 1234 with 3 digits
  // stays "1234". A minus sign counts towards the width, so -7 gives "-07".
  char text[32];
  std::snprintf(text, sizeof text, "%0*d", digits, value);
  return text;
}

}  // namespace

void AnalyticsSystem::Start() {
  engine::Services* services = engine::Services::Find();
  if (services == nullptr) {
    engine::Log::Warning("Analytics: no analytics services; no events are sent");
    return;
  }
  // The dependency check answers through a callback, which may come after this component is gone.
  // The callback therefore holds a Ref and tests it before touching the system.
  engine::Ref<AnalyticsSystem> self(this);
  if (engine::AppAnalyticsService* app = AppSdk()) {
    app->CheckAndFixDependenciesAsync([self, app](engine::DependencyStatus status) {
      AnalyticsSystem* system = self.Get();
      if (system == nullptr) return;
      if (status == engine::DependencyStatus::Available) {
        // Only Application() reads this; LogApp does not wait for it, so events can be handed over
        // before the check has answered.
        system->application_ = app->DefaultApp();
      } else {
        engine::Log::Error(std::string("Analytics: some dependencies of the app analytics SDK are unresolved: ") +
                           engine::DependencyStatusName(status));
      }
    });
  }
  if (engine::GameAnalyticsService* game = GameSdk()) {
    if (const engine::BuildSettings* build = services->FindBuild()) {
      game->Initialize(build->gameAnalyticsGameKey, build->gameAnalyticsSecretKey);
    } else {
      engine::Log::Warning("Analytics: no build settings; the game analytics SDK is not started");
    }
  }
}

// The sources are events of the classes themselves, not of one instance, so a subscription
// outlives the object that raised it. A new Add here needs the same Remove in ClearEvents, or the
// event would go on calling a destroyed system. Three money sources share OnAddContainerMoney, so
// the reports cannot tell them apart.
void AnalyticsSystem::SetEvents() {
  if (listening_) return;  // one set of subscriptions, however often the game starts
  listening_ = true;
  HealthController::OnDie.Add(this, &AnalyticsSystem::OnDeath);
  AdsSystem::OnShowInterstitial.Add(this, &AnalyticsSystem::OnShowInterstitial);
  AdsSystem::OnShowRewarded.Add(this, &AnalyticsSystem::OnShowRewarded);
  AdsSystem::OnRewardedVideoRewarded.Add(this, &AnalyticsSystem::OnRewardedVideoRewarded);
  TutorialUI::OnFinishTutorialAction.Add(this, &AnalyticsSystem::OnTutorialAction);
  TaskSystem::OnQuestComplete.Add(this, &AnalyticsSystem::OnQuestComplete);
  Shop::OnBuyGoodWithGameCurrency.Add(this, &AnalyticsSystem::OnBuyGoodWithGameCurrency);
  InventoryDragHandler::OnGettingMoney.Add(this, &AnalyticsSystem::OnAddContainerMoney);
  ContextMenuView::OnGettingMoney.Add(this, &AnalyticsSystem::OnAddContainerMoney);
  InventoryManager::OnGettingMoney.Add(this, &AnalyticsSystem::OnAddContainerMoney);
  ContainerItemsView::OnGettingRVMoney.Add(this, &AnalyticsSystem::OnAddContainerRVMoney);
  Shop::OnAddRVMoney.Add(this, &AnalyticsSystem::OnAddShopRVMoney);
  TaskRewardWindow::AddTaskRewardMoney.Add(this, &AnalyticsSystem::AddTaskRewardMoney);
  TimeSystem::NewDay.Add(this, &AnalyticsSystem::OnNewDay);
  TimeSystem::NewHour.Add(this, &AnalyticsSystem::OnNewHour);
  NewDayInformer::OnDaysGone.Add(this, &AnalyticsSystem::OnDaysGone);
  ShopUI::OnOpenShop.Add(this, &AnalyticsSystem::OnOpenShop);
}

// Reached from the game's teardown and again from OnDestroy; the flag turns the second call into
// nothing. Resetting it also lets a later SetEvents subscribe anew.
void AnalyticsSystem::ClearEvents() {
  if (!listening_) return;
  listening_ = false;
  HealthController::OnDie.Remove(this, &AnalyticsSystem::OnDeath);
  AdsSystem::OnShowInterstitial.Remove(this, &AnalyticsSystem::OnShowInterstitial);
  AdsSystem::OnShowRewarded.Remove(this, &AnalyticsSystem::OnShowRewarded);
  AdsSystem::OnRewardedVideoRewarded.Remove(this, &AnalyticsSystem::OnRewardedVideoRewarded);
  TutorialUI::OnFinishTutorialAction.Remove(this, &AnalyticsSystem::OnTutorialAction);
  TaskSystem::OnQuestComplete.Remove(this, &AnalyticsSystem::OnQuestComplete);
  Shop::OnBuyGoodWithGameCurrency.Remove(this, &AnalyticsSystem::OnBuyGoodWithGameCurrency);
  InventoryDragHandler::OnGettingMoney.Remove(this, &AnalyticsSystem::OnAddContainerMoney);
  ContextMenuView::OnGettingMoney.Remove(this, &AnalyticsSystem::OnAddContainerMoney);
  InventoryManager::OnGettingMoney.Remove(this, &AnalyticsSystem::OnAddContainerMoney);
  ContainerItemsView::OnGettingRVMoney.Remove(this, &AnalyticsSystem::OnAddContainerRVMoney);
  Shop::OnAddRVMoney.Remove(this, &AnalyticsSystem::OnAddShopRVMoney);
  TaskRewardWindow::AddTaskRewardMoney.Remove(this, &AnalyticsSystem::AddTaskRewardMoney);
  TimeSystem::NewDay.Remove(this, &AnalyticsSystem::OnNewDay);
  TimeSystem::NewHour.Remove(this, &AnalyticsSystem::OnNewHour);
  NewDayInformer::OnDaysGone.Remove(this, &AnalyticsSystem::OnDaysGone);
  ShopUI::OnOpenShop.Remove(this, &AnalyticsSystem::OnOpenShop);
}

// Covers a system destroyed without a teardown before it.
void AnalyticsSystem::OnDestroy() { ClearEvents(); }

namespace {

// Sends to the app SDK, counting what was handed over.
void LogApp(int& sent, std::string_view name, std::vector<AnalyticsParameter> parameters) {
  // Without the SDK the event is dropped, neither queued nor counted. The count says that the
  // event was handed over, not that it was delivered.
  if (engine::AppAnalyticsService* app = AppSdk()) {
    app->LogEvent(name, std::move(parameters));
    ++sent;
  }
}

// Takes a callable because the game SDK has a different method for each kind of event. `send` runs
// before LogGame returns and is not stored, which is why the handlers' lambdas may capture their
// locals by reference.
template <class Send>
void LogGame(int& sent, Send send) {
  if (engine::GameAnalyticsService* game = GameSdk()) {
    send(*game);
    ++sent;
  }
}

}  // namespace

void AnalyticsSystem::OnDeath() {
  const TimeSystem* time = TimeSystem::Instance();
  // Without a clock the death is still reported, with time 0.
  const float at = time != nullptr ? time->GetHourAndMinutes() : 0.0f;
  LogApp(appEventsSent_, "death", {AnalyticsParameter("time", at)});
}

void AnalyticsSystem::OnShowInterstitial(InterstitialPlacementTypes type) {
  // The enum value's name is what gets reported, so renaming a value in InterstitialPlacementTypes
  // starts a new placement in the reports.
  const std::string& placement = engine::NameOf(type);
  LogApp(appEventsSent_, "Interstitial", {AnalyticsParameter("placement", placement)});
  LogGame(gameEventsSent_, [&](engine::GameAnalyticsService& game) {
    game.NewAdEvent(GameAdAction::Show, GameAdType::Interstitial, AdsSdkName, placement);
  });
}

void AnalyticsSystem::OnShowRewarded(RewardedPlacementTypes type) {
  const std::string& placement = engine::NameOf(type);
  LogApp(appEventsSent_, "Rewarded", {AnalyticsParameter("placement", placement)});
  LogGame(gameEventsSent_, [&](engine::GameAnalyticsService& game) {
    game.NewAdEvent(GameAdAction::Show, GameAdType::RewardedVideo, AdsSdkName, placement);
  });
}

// Goes to the game SDK only; the app SDK hears of a rewarded video just through OnShowRewarded.
void AnalyticsSystem::OnRewardedVideoRewarded(RewardedPlacementTypes type) {
  LogGame(gameEventsSent_, [&](engine::GameAnalyticsService& game) {
    game.NewAdEvent(GameAdAction::RewardReceived, GameAdType::RewardedVideo, AdsSdkName,
                    engine::NameOf(type));
  });
}

void AnalyticsSystem::OnTutorialAction(TutorialStates state) {
  // The enum's numeric value is reported, so reordering TutorialStates changes what a number
  // means. The app SDK also gets the state's name, the game SDK the number alone.
  const int number = static_cast<int>(state);
  LogApp(appEventsSent_, "Tutorial",
         {AnalyticsParameter("tutorial_number", number), AnalyticsParameter("state", engine::NameOf(state))});
  LogGame(gameEventsSent_, [&](engine::GameAnalyticsService& game) {
    game.NewProgressionEvent(ProgressionStatus::Complete, std::to_string(number));
  });
}

void AnalyticsSystem::OnQuestComplete(int questNumber, std::string type) {
  LogApp(appEventsSent_, "Quest", {AnalyticsParameter("quest_number", questNumber)});
  LogGame(gameEventsSent_, [&](engine::GameAnalyticsService& game) {
    // Quest 3 of type "Hunt" becomes "Quest_3_Hunt" with the value 1. The app event above carries
    // the number without the type.
    game.NewDesignEvent("Quest_" + std::to_string(questNumber) + "_" + type, 1.0);
  });
}

void AnalyticsSystem::OnBuyGoodWithGameCurrency(const GoodDataObject* data, int price) {
  // A purchase without its good has no type or id to report, so neither SDK is told.
  if (data == nullptr) return;
  const std::string& type = engine::NameOf(data->Type);
  const std::string& id = engine::NameOf(data->LocalName);
  LogApp(appEventsSent_, "Shop_Buy_Item",
         {AnalyticsParameter("price", price), AnalyticsParameter("type", type), AnalyticsParameter("id", id)});
  LogGame(gameEventsSent_, [&](engine::GameAnalyticsService& game) {
    // Sink marks money leaving the player. The price is passed as it came, since the flow gives
    // the direction.
    game.NewResourceEvent(ResourceFlow::Sink, Currency, price, type, id);
  });
}

namespace {

// Shared by the handlers for container and shop money. The app SDK gets the way of earning and the
// place as two parameters; the game SDK gets `gameId` both as the item type and as the item id.
void CurrencyEvent(int& appSent, int& gameSent, int amount, const char* appType, const char* appId,
                   const char* gameId) {
  LogApp(appSent, "Get_Currency",
         {AnalyticsParameter("amount", amount), AnalyticsParameter("type", appType), AnalyticsParameter("id", appId)});
  LogGame(gameSent, [&](engine::GameAnalyticsService& game) {
    game.NewResourceEvent(ResourceFlow::Source, AnalyticsSystem::Currency, amount, gameId, gameId);
  });
}

}  // namespace

void AnalyticsSystem::OnAddContainerMoney(int amount) {
  CurrencyEvent(appEventsSent_, gameEventsSent_, amount, "free", "container", "container");
}

void AnalyticsSystem::OnAddContainerRVMoney(int amount) {
  // 50 coins here reach the app SDK as amount 50, type "rewarded", id "container", and the game
  // SDK as a Source of 50 under "containerRV". The game event has no field for free or rewarded,
  // so only the differing id keeps this apart from OnAddContainerMoney.
  CurrencyEvent(appEventsSent_, gameEventsSent_, amount, "rewarded", "container", "containerRV");
}

void AnalyticsSystem::OnAddShopRVMoney(int amount) {
  CurrencyEvent(appEventsSent_, gameEventsSent_, amount, "rewarded", "shop", "shop");
}

// Task money is reported to the game SDK only, so the app SDK's Get_Currency events do not add up
// to all the money earned.
void AnalyticsSystem::AddTaskRewardMoney(int money) {
  LogGame(gameEventsSent_, [&](engine::GameAnalyticsService& game) {
    game.NewResourceEvent(ResourceFlow::Source, Currency, money, "task", "task");
  });
}

void AnalyticsSystem::OnNewDay(int /*day*/) {
  // The clock's own day, not the argument.
  const TimeSystem* time = TimeSystem::Instance();
  // Day 7 is sent as "007", and a missing clock gives "000". The padding keeps the days in order
  // when sorted as text, up to 999.
  const std::string day = Padded(time != nullptr ? time->ActiveDay() : 0, 3);
  LogApp(appEventsSent_, "NewDay", {AnalyticsParameter("day", day)});
  LogGame(gameEventsSent_, [&](engine::GameAnalyticsService& game) {
    game.NewProgressionEvent(ProgressionStatus::Start, day);
  });
}

void AnalyticsSystem::OnNewHour(int /*hour*/) {
  const TimeSystem* time = TimeSystem::Instance();
  // Like the day, this is read from the clock and not from the argument: it counts hours since the
  // start, not the hour of the day. Hour 30 gives "0030".
  const std::string hours = Padded(time != nullptr ? time->GetHoursSinceStart() : 0, 4);
  LogGame(gameEventsSent_, [&](engine::GameAnalyticsService& game) {
    // Hours go out as Fail, days as Start and tutorial steps as Complete, so the status tells the
    // three number series apart. It does not mean that the player failed.
    game.NewProgressionEvent(ProgressionStatus::Fail, hours);
  });
}

void AnalyticsSystem::OnDaysGone() {
  // The parameter is constant: the event says only that it happened.
  LogApp(appEventsSent_, "DAYS_GONE", {AnalyticsParameter("Days", "Gone")});
  LogGame(gameEventsSent_, [&](engine::GameAnalyticsService& game) { game.NewDesignEvent("DaysGone"); });
}

void AnalyticsSystem::OnOpenShop() {
  LogGame(gameEventsSent_, [&](engine::GameAnalyticsService& game) { game.NewDesignEvent("OnOpenShop", 1.0); });
}
