#include "progression/ads/WarningToAd.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/TimeSystem.h"
#include "core/ui/TimeSkipUI.h"
#include "engine/core/Event.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Transform.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Text.h"
#include "inventory/ui/InventoryView.h"
#include "player/look/MouseLook.h"
#include "player/run/RunController.h"
#include "progression/ads/AdsSystem.h"
#include "progression/internet/InternetConnectionSystem.h"
#include "progression/shop/ShopUI.h"
#include "tests/progression/ads/AdsTestWorld.h"

namespace {

using adstest::AdsWorld;
using engine::AdType;

// The warning panel as the in-game canvas has it.
constexpr const char* kWarning = R"({
  "name": "Canvas", "ui": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"type": "Canvas"}],
  "children": [{"name": "Ad Warning", "ui": {"anchoredPosition": [0, 200], "sizeDelta": [380, 60]},
    "components": [{"type": "WarningToAd", "fields": {"_timerText": "caption", "_timerToShow": "seconds"}}],
    "children": [
      {"name": "Caption", "ui": {}, "components": [{"type": "Text", "id": "caption"}]},
      {"name": "Seconds", "ui": {}, "components": [{"type": "Text", "id": "seconds"}]}]}]})";

int Shows(const engine::FakeAdsService& sdk, const std::string& placement) {
  int n = 0;
  for (const std::string& c : sdk.Calls()) n += c == "Show(Interstitial, " + placement + ")" ? 1 : 0;
  return n;
}

// The booted game with ads enabled (at 0.5 s), an interstitial loaded and
// the warning panel on a canvas of the scene, past its first frame. One at a
// time: each boots the game, whose systems are single instances.
struct WarningScene {
  WarningScene() {
    w.Ads().EnableAds();
    w.Sdk().SetLoaded(AdType::Interstitial, true);
    engine::SceneObject* canvas = w.World().Build(kWarning);
    warning = canvas != nullptr ? canvas->GetComponentInChildren<WarningToAd>() : nullptr;
    w.Frames(1);
  }
  // The caption and the seconds, in that order.
  engine::Text& Text(int i) const { return *warning->GetComponentsInChildren<engine::Text>()[i]; }
  float X() const { return warning->transform().LocalPosition().x; }
  // Parked: at least the authored offset to the right of `shown` and wholly past the canvas's
  // right edge, so that nothing of it shows.
  bool Parked(float shown) const {
    const auto* rect = dynamic_cast<const engine::UiRect*>(&warning->transform());
    const auto* canvas = dynamic_cast<const engine::UiRect*>(warning->transform().Parent());
    if (rect == nullptr || canvas == nullptr) return false;
    const engine::Rect c = canvas->WorldRect();
    return X() >= shown + WarningToAd::HiddenOffset && rect->WorldRect().x >= c.x + c.width;
  }

  AdsWorld w;
  WarningToAd* warning = nullptr;
};

class WarningToAdTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(warning, nullptr); }
  WarningScene scene;
  AdsWorld& w = scene.w;
  WarningToAd*& warning = scene.warning;
};

TEST_F(WarningToAdTest, CountsDownInItsPanelAndThenShowsTheInterstitial) {
  EXPECT_EQ(scene.Text(0).GetText(), engine::Localization::Shared().Get("Menu_LeftToShowAd"));
  const float shown = warning->ShownPosition().x;
  EXPECT_TRUE(scene.Parked(shown)) << scene.X();

  warning->TryToStartInterstitialTimer(InterstitialPlacementTypes::OnLongAFK, 3);
  EXPECT_TRUE(warning->TimerIsActive());
  EXPECT_EQ(scene.Text(1).GetText(), "3");
  w.Frames(2);  // the slide takes 0.3 s
  EXPECT_FLOAT_EQ(scene.X(), shown);
  EXPECT_EQ(scene.Text(1).GetText(), "3");  // 2.5 s left
  w.Frames(1);
  EXPECT_EQ(scene.Text(1).GetText(), "2");
  // Asked again while counting: refused, the first placement stays.
  warning->TryToStartInterstitialTimer(InterstitialPlacementTypes::OnRegularInterstitialByTimer, 1);
  EXPECT_EQ(warning->CurrentPlacementType(), InterstitialPlacementTypes::OnLongAFK);
  w.Frames(8);  // 2.75 s in all
  EXPECT_EQ(Shows(w.Sdk(), "OnLongAFK"), 0);
  w.Frames(1);
  EXPECT_EQ(Shows(w.Sdk(), "OnLongAFK"), 1);
  EXPECT_EQ(Shows(w.Sdk(), "OnRegularInterstitialByTimer"), 0);
  EXPECT_FALSE(warning->TimerIsActive());
  EXPECT_TRUE(scene.Parked(shown)) << scene.X();
}

TEST(WarningToAd, RefusesWhileOfflineWithoutTheCheckOrWithoutAReadyInterstitial) {
  struct Case {
    const char* name;
    std::function<void(AdsWorld&)> prepare;
  };
  const std::vector<Case> cases = {
      {"the last check found no connection",
       [](AdsWorld& w) {
         w.Fakes().httpProbe->SetDefaultResult(engine::FakeHttpProbeService::Offline());
         InternetConnectionSystem::Instance()->SetCheckEvents();
         w.Frames(2);
         ASSERT_FALSE(InternetConnectionSystem::Instance()->ConnectionStatus());
       }},
      {"no internet check", [](AdsWorld& w) {
         engine::Engine::Current().DestroyImmediate(&InternetConnectionSystem::Instance()->sceneObject());
       }},
      {"no interstitial ready", [](AdsWorld& w) { w.Ads().Data().IsAdsEnabled = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WarningScene fresh;
    ASSERT_NE(fresh.warning, nullptr);
    c.prepare(fresh.w);
    fresh.warning->TryToStartInterstitialTimer(InterstitialPlacementTypes::OnLongAFK, 1);
    EXPECT_FALSE(fresh.warning->TimerIsActive());
    fresh.w.Frames(8);
    EXPECT_EQ(fresh.w.Sdk().Calls().size(), 0u);
  }
}

TEST_F(WarningToAdTest, AnInterstitialNoLongerReadyWhenTheCountdownEndsIsSkipped) {
  warning->TryToStartInterstitialTimer(InterstitialPlacementTypes::OnLongAFK, 1);
  TimeSystem::Instance()->OnGameStarted();
  TimeSystem::Instance()->SkipTime(600);
  w.Frames(5);
  EXPECT_FALSE(warning->TimerIsActive());
  EXPECT_EQ(Shows(w.Sdk(), "OnLongAFK"), 0);
}

// ---------------------------------------------------------------------------
// The two checkers that start the warning

using AdsCheckersTest = WarningToAdTest;

TEST_F(AdsCheckersTest, AnIdleSpellStartsTheWarningAndRestartsTheIdleClock) {
  w.Settings().AFKInterTime = 7.0f;
  w.Ads().InitializeSDK(1);  // at 0.75: the checkers run now and every 5 s
  w.RunUntil(10.5);
  EXPECT_FALSE(warning->TimerIsActive()) << "9.75 s of idling is too little";
  w.RunUntil(10.75);
  EXPECT_TRUE(warning->TimerIsActive()) << "10 s of idling at the third check";
  EXPECT_EQ(warning->CurrentPlacementType(), InterstitialPlacementTypes::OnLongAFK);
  EXPECT_DOUBLE_EQ(w.Ads().LastInteractionTime(), 10.75);
  w.RunUntil(20.75);
  EXPECT_EQ(Shows(w.Sdk(), "OnLongAFK"), 1);
}

TEST_F(AdsCheckersTest, PlayerInputRestartsTheIdleClock) {
  std::vector<std::pair<const char*, engine::Event<>*>> events = {
      {"walk", &RunController::OnWalk},
      {"run", &RunController::OnRun},
      {"look", &MouseLook::OnRotateCamera},
      {"open the inventory", &InventoryView::OnOpenInventory},
      {"close the inventory", &InventoryView::OnCloseInventory},
      {"open the shop", &ShopUI::OnOpenShop},
      {"close the shop", &ShopUI::OnCloseShop},
      {"start a time skip", &TimeSkipUI::OnStartSkip},
  };
  w.Ads().SetEvents();
  for (const auto& [name, event] : events) {
    SCOPED_TRACE(name);
    w.Frames(1);
    event->Invoke();
    EXPECT_DOUBLE_EQ(w.Ads().LastInteractionTime(), AdsWorld::Now());
  }
  w.Ads().ClearEvents();
  const double last = w.Ads().LastInteractionTime();
  w.Frames(1);
  for (const auto& [name, event] : events) event->Invoke();
  EXPECT_DOUBLE_EQ(w.Ads().LastInteractionTime(), last);
}

// The regular checker restarts the interstitial clock when it starts the
// warning, so the ad at the warning's end is shown only when the minimum gap
// between interstitials is below the warning's 10 seconds.
TEST(AdsCheckers, TheRegularTimersInterstitialNeedsAMinimumGapBelowItsWarning) {
  struct Case {
    float minimumGap;
    int shows;
  };
  for (const Case& c : {Case{9.75f, 1}, Case{10.0f, 0}}) {
    SCOPED_TRACE(c.minimumGap);
    WarningScene fresh;
    ASSERT_NE(fresh.warning, nullptr);
    fresh.w.Settings().MinDelayForRegularInter = 7.0f;
    fresh.w.Ads().InitializeSDK(1);  // at 0.75; the interstitial clock started at 0.5
    fresh.w.RunUntil(10.75);         // the third check: 10.25 s since the last interstitial
    fresh.w.Settings().MinDelayBetweenShowAdsInter = c.minimumGap;
    EXPECT_TRUE(fresh.warning->TimerIsActive());
    EXPECT_EQ(fresh.warning->CurrentPlacementType(),
              InterstitialPlacementTypes::OnRegularInterstitialByTimer);
    EXPECT_DOUBLE_EQ(fresh.w.Ads().LastTimeShowingInter(), 10.75);
    fresh.w.RunUntil(21.0);
    EXPECT_EQ(Shows(fresh.w.Sdk(), "OnRegularInterstitialByTimer"), c.shows);
  }
}

TEST(AdsCheckersWithoutWarning, WithoutAWarningInTheSceneTheClocksRestartAllTheSame) {
  AdsWorld w;
  w.Ads().EnableAds();
  w.Settings().AFKInterTime = 7.0f;
  w.Settings().MinDelayForRegularInter = 7.0f;
  w.Ads().InitializeSDK(1);  // at 0.5: checks at 0.5, 5.5, 10.5
  w.RunUntil(10.5);
  EXPECT_DOUBLE_EQ(w.Ads().LastInteractionTime(), 10.5);
  EXPECT_DOUBLE_EQ(w.Ads().LastTimeShowingInter(), 10.5);
  EXPECT_EQ(Shows(w.Sdk(), "OnLongAFK") + Shows(w.Sdk(), "OnRegularInterstitialByTimer"), 0);
}

}  // namespace
