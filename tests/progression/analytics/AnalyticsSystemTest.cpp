/*
 * Boots the game on fake analytics services and checks what AnalyticsSystem sends to them. The
 * tests raise the game's own static events or play ads, the two fakes record what arrives, and
 * Describe flattens each record to one line, so that expected and sent lists compare as plain
 * strings. AnalyticsWorld owns the booted game and reads or empties both recorders. SetEvents has
 * to run before a fact is raised, and after ClearEvents the same facts must send nothing.
 */
#include "progression/analytics/AnalyticsSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "core/NewDayInformer.h"
#include "core/TimeSystem.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "inventory/InventoryManager.h"
#include "inventory/ui/ContainerItemsView.h"
#include "inventory/ui/ContextMenuView.h"
#include "inventory/ui/InventoryDragHandler.h"
#include "player/health/HealthController.h"
#include "progression/shop/GoodDataObject.h"
#include "progression/shop/Shop.h"
#include "progression/shop/ShopUI.h"
#include "progression/tasks/TaskRewardWindow.h"
#include "progression/tasks/TaskSystem.h"
#include "progression/tutorial/TutorialUI.h"
#include "tests/progression/ads/AdsTestWorld.h"

namespace {

using adstest::AdsWorld;

// An app event as "name a=1 b=2.5 c='text'" (integers bare, floats with a
// fraction, strings quoted), so one table can hold them.
std::string Describe(const engine::AppAnalyticsEvent& e) {
  std::ostringstream out;
  out << e.name;
  for (const engine::AnalyticsParameter& p : e.parameters) {
    out << ' ' << p.name << '=';
    if (p.IsInteger()) out << p.Integer();
    // The trailing f marks the type: a float 40 reads 40f and cannot pass for the integer 40.
    if (p.IsFloat()) out << p.Float() << 'f';
    if (p.IsString()) out << '\'' << p.String() << '\'';
  }
  return out.str();
}

// Tries four event kinds in turn. An event of another kind gives an empty string, which matches no
// expected line in the tests below.
std::string Describe(const engine::GameAnalyticsEvent& event) {
  std::ostringstream out;
  if (const auto* d = std::get_if<engine::GameDesignEvent>(&event)) {
    out << "design " << d->eventId;
    // The value is optional: with one the line reads "design OnOpenShop 1", without one "design
    // DaysGone".
    if (d->value) out << ' ' << *d->value;
  } else if (const auto* p = std::get_if<engine::GameProgressionEvent>(&event)) {
    out << "progression " << engine::ProgressionStatusName(p->status) << ' ' << p->progression;
  } else if (const auto* r = std::get_if<engine::GameResourceEvent>(&event)) {
    out << "resource " << engine::ResourceFlowName(r->flow) << ' ' << r->currency << ' ' << r->amount << ' '
        << r->itemType << ' ' << r->itemId;
  } else if (const auto* a = std::get_if<engine::GameAdEvent>(&event)) {
    out << "ad " << engine::GameAdActionName(a->action) << ' ' << engine::GameAdTypeName(a->adType) << ' '
        << a->sdkName << ' ' << a->placement;
  }
  return out.str();
}

// Uses the system that the booted game already holds instead of adding one. The pointer stays null
// if there is none, which the first test asserts on.
struct AnalyticsWorld {
  AnalyticsWorld() {
    analytics = engine::FindFirst<AnalyticsSystem>(true);
    w.Frames(2);  // the dependency check's answer comes on the main thread
  }
  std::vector<std::string> AppEvents() const {
    std::vector<std::string> out;
    for (const auto& e : w.Fakes().appAnalytics->Events()) out.push_back(Describe(e));
    return out;
  }
  std::vector<std::string> GameEvents() const {
    std::vector<std::string> out;
    for (const auto& e : w.Fakes().gameAnalytics->Events()) out.push_back(Describe(e));
    return out;
  }
  // Empties the recorders but leaves the subscriptions alone, so one booted game can serve a whole
  // table of cases.
  void Clear() {
    w.Fakes().appAnalytics->Clear();
    w.Fakes().gameAnalytics->Clear();
  }
  // Mutable so that the const readers above can reach the fakes through it.
  mutable AdsWorld w;
  AnalyticsSystem* analytics = nullptr;
};

TEST(AnalyticsSystem, StartsBothSdksAndKeepsTheApplicationOnlyWhenItsDependenciesAreAvailable) {
  AnalyticsWorld a;
  ASSERT_NE(a.analytics, nullptr) << "the persistent systems hold it";
  // Counted before the second system below exists, so these numbers belong to the game's own
  // system.
  EXPECT_EQ(a.w.Fakes().gameAnalytics->InitializeCalls(), 1);
  EXPECT_EQ(a.w.Fakes().appAnalytics->DependencyChecks(), 1);
  EXPECT_NE(a.analytics->Application(), nullptr);

  // A second system on a device whose SDK lacks something logs it and keeps nothing.
  a.w.Fakes().appAnalytics->SetDependencyStatus(engine::DependencyStatus::UnavailableMissing);
  // Capturing starts before the component is added, so an error logged from its creation on is
  // seen.
  engine::LogCapture log;
  // The status changed after the first system had its answer, so only this new one meets it. It
  // too needs two frames for the answer to arrive.
  AnalyticsSystem* other = engine::SceneObject::Create("Other Analytics")->AddComponent<AnalyticsSystem>();
  a.w.Frames(2);
  EXPECT_EQ(other->Application(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UnavailableMissing")) << "the status is named";
}

TEST(AnalyticsSystem, EveryGameFactIsSentToBothSdksWithItsParameters) {
  AnalyticsWorld a;
  TimeData time;
  // 11190 minutes in all. The time of death is 18 + 30/60 = 18.5 and the day is written with three
  // digits as 007. The hour count has four digits, 0178, which is 8 less than the 186 whole hours
  // on this clock.
  time.Minutes = 7 * 1440 + 18 * 60 + 30;  // day 7, 18:30
  TimeSystem::Instance()->SetTimeData(time);
  // Must outlive the table, since the purchase case holds it by reference and is raised twice,
  // once in each loop.
  GoodDataObject good;
  good.Type = GoodTypes::Food;
  good.LocalName = ShopLocalizationIDs::Shop_Good_Food2_Name;
  a.analytics->SetEvents();
  a.analytics->SetEvents();  // a second game start subscribes nothing twice

  // One fact of the game, the way to raise it, and the exact lines each recorder must then hold.
  // An empty list is a claim too: that service gets nothing for this fact.
  struct Case {
    const char* fact;
    std::function<void()> raise;
    std::vector<std::string> app;
    std::vector<std::string> game;
  };
  // Coins from a container give the same lines whether dragged, taken by the menu or by take-all,
  // while coins from a video are typed rewarded and name containerRV or shop as their source. The
  // new-day case passes 99, which appears in no expected line, because the day is read from the
  // clock set above.
  const Case cases[] = {
      {"death at 18:30", [] { HealthController::OnDie.Invoke(); }, {"death time=18.5f"}, {}},
      {"interstitial", [] { AdsSystem::OnShowInterstitial.Invoke(InterstitialPlacementTypes::OnFinishSleep); },
       {"Interstitial placement='OnFinishSleep'"}, {"ad Show Interstitial Ads OnFinishSleep"}},
      {"rewarded video starts", [] { AdsSystem::OnShowRewarded.Invoke(RewardedPlacementTypes::RefillNeeds); },
       {"Rewarded placement='RefillNeeds'"}, {"ad Show RewardedVideo Ads RefillNeeds"}},
      {"rewarded video's reward",
       [] { AdsSystem::OnRewardedVideoRewarded.Invoke(RewardedPlacementTypes::RefillNeeds); }, {},
       {"ad RewardReceived RewardedVideo Ads RefillNeeds"}},
      {"tutorial step", [] { TutorialUI::OnFinishTutorialAction.Invoke(TutorialStates::GetAxe); },
       {"Tutorial tutorial_number=6 state='GetAxe'"}, {"progression Complete 6"}},
      {"task", [] { TaskSystem::OnQuestComplete.Invoke(3, "Collect"); }, {"Quest quest_number=3"},
       {"design Quest_3_Collect 1"}},
      {"shop purchase", [&] { Shop::OnBuyGoodWithGameCurrency.Invoke(&good, 40); },
       {"Shop_Buy_Item price=40 type='Food' id='Shop_Good_Food2_Name'"},
       {"resource Sink Money 40 Food Shop_Good_Food2_Name"}},
      {"coins dragged from a container", [] { InventoryDragHandler::OnGettingMoney.Invoke(5); },
       {"Get_Currency amount=5 type='free' id='container'"}, {"resource Source Money 5 container container"}},
      {"coins by the context menu", [] { ContextMenuView::OnGettingMoney.Invoke(6); },
       {"Get_Currency amount=6 type='free' id='container'"}, {"resource Source Money 6 container container"}},
      {"coins by take-all", [] { InventoryManager::OnGettingMoney.Invoke(7); },
       {"Get_Currency amount=7 type='free' id='container'"}, {"resource Source Money 7 container container"}},
      {"container's coin video", [] { ContainerItemsView::OnGettingRVMoney.Invoke(20); },
       {"Get_Currency amount=20 type='rewarded' id='container'"},
       {"resource Source Money 20 containerRV containerRV"}},
      {"shop's coin video", [] { Shop::OnAddRVMoney.Invoke(30); },
       {"Get_Currency amount=30 type='rewarded' id='shop'"}, {"resource Source Money 30 shop shop"}},
      {"task reward coins", [] { TaskRewardWindow::AddTaskRewardMoney.Invoke(15); }, {},
       {"resource Source Money 15 task task"}},
      {"new day (the clock's day, not the argument)", [] { TimeSystem::NewDay.Invoke(99); },
       {"NewDay day='007'"}, {"progression Start 007"}},
      {"new hour (hours since the start)", [] { TimeSystem::NewHour.Invoke(18); }, {},
       {"progression Fail 0178"}},
      {"fifty days gone", [] { NewDayInformer::OnDaysGone.Invoke(); }, {"DAYS_GONE Days='Gone'"},
       {"design DaysGone"}},
      {"shop opened", [] { ShopUI::OnOpenShop.Invoke(); }, {}, {"design OnOpenShop 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fact);
    // Emptied for each case, so the exact comparison also catches a fact that is sent twice.
    a.Clear();
    c.raise();
    EXPECT_EQ(a.AppEvents(), c.app);
    EXPECT_EQ(a.GameEvents(), c.game);
  }

  // After the game is torn down nothing more is sent.
  a.analytics->ClearEvents();
  // Emptied after the unsubscribing and before the facts are raised again, so a line found below
  // could only come from a subscription left behind.
  a.Clear();
  for (const Case& c : cases) c.raise();
  EXPECT_TRUE(a.AppEvents().empty());
  EXPECT_TRUE(a.GameEvents().empty());
}

// Plays two videos through the ad system instead of raising its events by hand, which also checks
// the order of report and reward.
TEST(AnalyticsSystem, AVideoReportsItsRewardWhenTheRewardRunsAndNeverWhenClosedEarly) {
  AnalyticsWorld a;
  a.w.Ads().EnableAds();
  a.w.StartSdk();
  a.w.Frames(1);
  a.analytics->SetEvents();
  engine::FakeGameAnalyticsService& game = *a.w.Fakes().gameAnalytics;
  auto rewardsReported = [&] {
    int n = 0;
    // The comparison adds 0 or 1, so Show events are passed over and only rewards are counted.
    for (const auto& e : game.EventsOf<engine::GameAdEvent>()) n += e.action == engine::GameAdAction::RewardReceived;
    return n;
  };

  // Hold keeps the video open until Resolve is called, which leaves time to look at the reports
  // before the reward.
  a.w.Sdk().PushOutcome(engine::AdType::RewardedVideo, engine::AdOutcome::Hold);
  // Stays -1 if the reward callback does not run. The callback stores the count at its own moment,
  // so 1 means the report came first and 0 would mean it came later.
  int reportedAtReward = -1;
  ASSERT_TRUE(a.w.Ads().TryToShowRewarded(RewardedPlacementTypes::ClaimTaskRewardX3,
                                          [&] { reportedAtReward = rewardsReported(); }));
  EXPECT_EQ(a.AppEvents(), std::vector<std::string>{"Rewarded placement='ClaimTaskRewardX3'"});
  a.w.Frames(3);
  EXPECT_EQ(rewardsReported(), 0) << "a video being watched has earned nothing yet";
  a.w.Sdk().Resolve(engine::AdOutcome::Finish);
  a.w.Frames(1);
  EXPECT_EQ(reportedAtReward, 1) << "reported in the frame the reward runs, before it";
  EXPECT_EQ(a.GameEvents(), (std::vector<std::string>{"ad Show RewardedVideo Ads ClaimTaskRewardX3",
                                                      "ad RewardReceived RewardedVideo Ads ClaimTaskRewardX3"}));

  a.Clear();
  // This video ends without a reward, so its Show line must stand alone in the emptied recorder.
  a.w.Sdk().PushOutcome(engine::AdType::RewardedVideo, engine::AdOutcome::CloseEarly);
  ASSERT_TRUE(a.w.Ads().TryToShowRewarded(RewardedPlacementTypes::GameOverRevive, [] {}));
  a.w.Frames(3);
  EXPECT_EQ(a.GameEvents(), std::vector<std::string>{"ad Show RewardedVideo Ads GameOverRevive"});
}

}  // namespace
