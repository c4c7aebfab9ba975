// The need and health bars of the HUD, as the message canvas of the data
// holds them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "engine/data/DataLibrary.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Transform.h"
#include "engine/services/FakeServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/ads/AdsSettings.h"
#include "progression/ads/AdsSystem.h"
#include "progression/internet/InternetConnectionSystem.h"
#include "player/health/HealthController.h"
#include "player/health/HealthView.h"
#include "player/needs/Need.h"
#include "player/needs/NeedState.h"
#include "player/needs/NeedView.h"
#include "player/needs/NeedsView.h"
#include "tests/core/ui/UiFixture.h"

namespace {

// A malformed string is recorded as a failure, but the test goes on with whatever colour c holds.
engine::Color Hex(const std::string& text) {
  engine::Color c;
  EXPECT_TRUE(engine::Color::FromHex(text, c)) << text;
  return c;
}

class SurvivalHudTest : public uitest::UiTest {
 protected:
  // The canvas is spawned and given a frame before the views subscribe. The recording listeners
  // come last, so anything raised during that set-up stays out of changes and told, and a test can
  // start by expecting both to be empty.
  SurvivalHudTest() {
    root = Spawn("MessageCanvas");
    panel = root->FindChild("Player Condition Panel");
    needs = panel->GetComponent<NeedsView>();
    health = panel->GetComponent<HealthView>();
    // Keeps the view's own order, which Shown and the indices given to OnNeedClick rely on.
    for (const auto& bar : needs->NeedsViews()) bars.push_back(bar.Get());
    Step();  // the bars' first frame
    for (NeedView* bar : bars) bar->SetEvents();
    health->SetEvents();
    NeedView::OnChangeNeed.Listen(this, [this](NeedType type, float v) { changes.push_back({type, v}); });
    // Both views' descriptions land in the one list; the position that comes with them is ignored.
    NeedsView::OnDescriptionClick.Listen(this, [this](engine::Vec3, std::string text) { told.push_back(text); });
    HealthView::OnDescriptionClick.Listen(this, [this](engine::Vec3, std::string text) { told.push_back(text); });
  }
  // These events are static and the lambdas hold this fixture, so its listeners must go before it
  // does.
  ~SurvivalHudTest() override {
    NeedView::OnChangeNeed.RemoveAll(this);
    NeedsView::OnDescriptionClick.RemoveAll(this);
    HealthView::OnDescriptionClick.RemoveAll(this);
    for (NeedView* bar : bars) bar->ClearEvents();
    health->ClearEvents();
  }

  // Finds a bar by its need's type, independent of its place in the row. A missing bar is recorded
  // as a failure and null is returned.
  NeedView* Bar(NeedType type) const {
    for (NeedView* bar : bars) {
      if (bar->GetNeed()->Type() == type) return bar;
    }
    ADD_FAILURE() << "no bar";
    return nullptr;
  }
  // One flag for each bar, in the order of bars. It reads the bar's own active flag and says
  // nothing about its parents.
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (NeedView* bar : bars) shown.push_back(bar->sceneObject().ActiveSelf());
    return shown;
  }

  struct Change {
    NeedType type;
    float value;
  };
  engine::SceneObject* root = nullptr;
  engine::SceneObject* panel = nullptr;
  NeedsView* needs = nullptr;
  HealthView* health = nullptr;
  std::vector<NeedView*> bars;
  std::vector<Change> changes;
  std::vector<std::string> told;
};

TEST_F(SurvivalHudTest, TheFourBarsStandInTheTutorialsOrderWithTheirNeedsIcons) {
  ASSERT_EQ(bars.size(), 4u);
  // The same order that the flags in the tutorial's table and the tap indices assume.
  const NeedType order[] = {NeedType::Temperature, NeedType::Hunger, NeedType::Thirst, NeedType::Energy};
  for (size_t i = 0; i < bars.size(); ++i) {
    EXPECT_EQ(bars[i]->GetNeed()->Type(), order[i]);
    const auto* icon = bars[i]->sceneObject().FindChild("Icon")->GetComponent<engine::Image>();
    EXPECT_EQ(icon->GetSprite(), bars[i]->GetNeed()->Icon());
    // Without this, a bar with no icon and a need with no icon would pass as equal.
    EXPECT_NE(icon->GetSprite(), nullptr);
  }
}

TEST_F(SurvivalHudTest, ABarMovesOnlyWhenItsNeedMovedMoreThanOnePerCent) {
  NeedView* bar = Bar(NeedType::Hunger);
  // The step is measured from the value last drawn, not from the previous change. Small losses
  // therefore add up until they pass 0.01, and the bar can lag behind its need by up to that much.
  Need& hunger = *bar->GetNeed();
  hunger.Set(1.0f);
  hunger.Change(-0.01f);  // 0.99: within the step
  EXPECT_TRUE(changes.empty());
  EXPECT_FLOAT_EQ(bar->Filler()->FillAmount(), 1.0f);
  EXPECT_FALSE(bar->ArrowDown()->Enabled());
  hunger.Change(-0.005f);  // 0.985 from the drawn 1.0
  // This change is only 0.005, but the bar still stood at 1.0, so the distance is 0.015. The event
  // and the filler both get the need's real value, not one rounded to the step.
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].type, NeedType::Hunger);
  EXPECT_FLOAT_EQ(changes[0].value, 0.985f);
  EXPECT_FLOAT_EQ(bar->Filler()->FillAmount(), 0.985f);
  EXPECT_TRUE(bar->ArrowDown()->Enabled());
  EXPECT_FALSE(bar->ArrowUp()->Enabled());
  // The down arrow shows in its own colour and fades out within a second.
  EXPECT_GT(bar->ArrowDown()->Alpha(), 0.9f);
  // RunUntil takes a starting time and the seconds after it; the extra 0.1 s leaves room for the
  // last frame of the fade.
  RunUntil(Now(), NeedView::ArrowsTimer + 0.1);
  EXPECT_FLOAT_EQ(bar->ArrowDown()->Alpha(), 0.0f);
  // Rising again flashes the up arrow.
  hunger.Change(0.2f);
  // Even if the need stopped at 1.0, the rise from 0.985 would be 0.015 and so past the step. Only
  // one arrow is on at a time: the new direction switches the other one off.
  EXPECT_TRUE(bar->ArrowUp()->Enabled());
  EXPECT_FALSE(bar->ArrowDown()->Enabled());
  EXPECT_GT(bar->ArrowUp()->Alpha(), 0.9f);
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(SurvivalHudTest, TheFillerColourComesFromTheScaleByTheNeedsShare) {
  // A share of the need, the number of colours in the scale, and the index expected for them.
  struct Case {
    float value;
    int colors;
    int index;
  };
  // The indices follow the whole part of value times colors, held to the last colour: 0.999 of 5
  // gives 4.995 and so 4, 1.0 gives 5 and is held to 4, 0.49 of 2 gives 0.98 and so 0. NAN takes
  // the last colour, and a scale with no colours gives -1, which must not be used as an index.
  const Case cases[] = {
      {1.0f, 5, 4}, {0.999f, 5, 4}, {0.2f, 5, 1}, {0.0f, 5, 0}, {0.5f, 2, 1}, {0.49f, 2, 0},
      // A need the tutorial set beyond its limits takes the end colours.
      {1.5f, 5, 4}, {-0.3f, 5, 0}, {NAN, 5, 4}, {0.5f, 0, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NeedView::FillerColorIndex(c.value, c.colors), c.index) << c.value << " of " << c.colors;
  }
  // The data's bar: five colours, red when empty, green when full.
  NeedView* bar = Bar(NeedType::Thirst);
  // 0.1 of five colours gives 0.5, so the first one. The colour is read without a frame in
  // between: the filler is recoloured within Set.
  bar->GetNeed()->Set(0.1f);
  const engine::Color low = bar->Filler()->GetColor();
  bar->GetNeed()->Set(1.0f);
  const engine::Color full = bar->Filler()->GetColor();
  // Compares channels instead of exact colours, so the data may change its shades as long as empty
  // stays reddish and full greenish.
  EXPECT_GT(low.r, low.g);
  EXPECT_GT(full.g, full.r);
  // Set beyond full (the tutorial does not clamp): the last colour, no crash.
  bar->GetNeed()->Set(1.4f);
  // 1.4 of five colours would give 7, past the end of the scale.
  EXPECT_EQ(bar->Filler()->GetColor(), full);
}

TEST_F(SurvivalHudTest, ATapShowsThePercentageForTwoSecondsAndAsksForTheDescription) {
  NeedView* bar = Bar(NeedType::Thirst);
  // Half a per cent over, which the counter leaves out: it reads 90%.
  bar->GetNeed()->Set(0.905f);
  // Bars are counted from zero in their order on the panel, so 2 is thirst.
  needs->OnNeedClick(2);
  EXPECT_EQ(bar->Counter()->GetText(), "90%");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], "Thirst. Drink to keep this bar from running out.");
  // Later waits are measured from this moment, so the two taps lie exactly one second apart on the
  // same scale.
  const double first = Now();
  RunUntil(first, 1.0);
  needs->OnNeedClick(2);  // a second tap keeps it up
  // With a show time of two seconds this is 2.1 s after the first tap, when that tap's own time is
  // over. The text still stands because the second tap, at 1 s, moved the end to 3 s.
  RunUntil(first, NeedView::CounterShowTime + 0.1);
  EXPECT_EQ(bar->Counter()->GetText(), "90%");
  // 3.1 s after the first tap, just past the end set by the second.
  RunUntil(first, 1.0 + NeedView::CounterShowTime + 0.1);
  EXPECT_EQ(bar->Counter()->GetText(), "");
  // A bar the view does not have is refused.
  needs->OnNeedClick(7);
  // One description for each of the two real taps; the refused index adds none.
  EXPECT_EQ(told.size(), 2u);
}

TEST_F(SurvivalHudTest, TheTutorialRevealsTheBarsStepByStep) {
  // The cases run in order on the same views, so each starts from what the one before it left. The
  // bars only accumulate: a step marked Only keeps what its Enable step revealed.
  struct Case {
    NeedState state;
    std::vector<bool> shown;  // temperature, hunger, thirst, energy
  };
  const std::vector<Case> cases = {
      {NeedState::None, {false, false, false, false}},
      {NeedState::EnableTemperature, {true, false, false, false}},
      {NeedState::OnlyTemperature, {true, false, false, false}},
      {NeedState::EnableTemperatureAndFoodAndDrink, {true, true, true, false}},
      {NeedState::OnlyTempAndFoodAndDrink, {true, true, true, false}},
      {NeedState::EnableFull, {true, true, true, true}},
      {NeedState::Full, {true, true, true, true}},
  };
  // Both views hide everything on the start, before any state has come in.
  needs->OnStartTutorial();
  health->OnStartTutorial();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
  EXPECT_FALSE(health->HealthBar()->ActiveSelf());
  for (const Case& c : cases) {
    // Names the state in a failure message, since the checks below are shared by the whole table.
    SCOPED_TRACE(engine::NameOf(c.state));
    TutorialUI::TutorialStateSetting setting;
    // The views get the same setting, with nothing but the needs' state filled in.
    setting.Block.Needs = c.state;
    needs->OnUpdateTutorialState(setting);
    health->OnUpdateTutorialState(setting);
    EXPECT_EQ(Shown(), c.shown);
    // The health bar stays hidden even in the Full state; only the end of the tutorial brings it
    // back.
    EXPECT_FALSE(health->HealthBar()->ActiveSelf());
    if (c.state == NeedState::EnableTemperature) {
      // Enabling a group also sets the needs to scripted values. Here temperature drops to 0.33,
      // and the filler has to follow without a frame in between.
      EXPECT_FLOAT_EQ(Bar(NeedType::Temperature)->GetNeed()->CurrentValue(), 0.33f);
      EXPECT_FLOAT_EQ(Bar(NeedType::Temperature)->Filler()->FillAmount(), 0.33f);
    }
    if (c.state == NeedState::EnableTemperatureAndFoodAndDrink) {
      // The next group puts temperature back to full while hunger and thirst start a little short
      // of it.
      EXPECT_FLOAT_EQ(Bar(NeedType::Temperature)->GetNeed()->CurrentValue(), 1.0f);
      EXPECT_FLOAT_EQ(Bar(NeedType::Hunger)->GetNeed()->CurrentValue(), 0.85f);
      EXPECT_FLOAT_EQ(Bar(NeedType::Thirst)->GetNeed()->CurrentValue(), 0.9f);
      EXPECT_FLOAT_EQ(Bar(NeedType::Thirst)->Filler()->FillAmount(), 0.9f);
    }
    if (c.state == NeedState::EnableFull) {
      // Energy comes in half empty.
      EXPECT_FLOAT_EQ(Bar(NeedType::Energy)->GetNeed()->CurrentValue(), 0.5f);
    }
  }
  needs->OnFinishTutorial();
  health->OnFinishTutorial();
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, true}));
  EXPECT_TRUE(health->HealthBar()->ActiveSelf());
}

TEST_F(SurvivalHudTest, TheHealthBarFollowsHealthInColoursFromLowThroughMediumToFull) {
  // The data's colours.
  const engine::Color low = Hex("#D93A2E");
  // Stands at the middle of the scale, so colours are blended in two halves, each 0.5 of health
  // wide.
  const engine::Color medium = Hex("#E8C93A");
  const engine::Color full = Hex("#5FC15A");
  struct Case {
    float value;
    engine::Color color;
  };
  // Quarter points test the blend: 0.75 lies (0.75 - 0.5) / 0.5 = 0.5 of the way from medium to
  // full, and 0.25 lies 0.25 / 0.5 = 0.5 of the way from low to medium.
  const Case cases[] = {{1.0f, full},
                        {0.75f, engine::Color::Lerp(medium, full, 0.5f)},
                        {0.5f, medium},
                        {0.25f, engine::Color::Lerp(low, medium, 0.5f)},
                        {0.0f, low}};
  engine::Image* filler = health->Filler();
  for (const Case& c : cases) {
    // The event is raised by hand with a share of the maximum, so no actual Health takes part.
    HealthController::OnChange.Invoke(c.value);
    EXPECT_FLOAT_EQ(filler->FillAmount(), c.value);
    const engine::Color got = filler->GetColor();
    // Blended channels carry rounding, hence the tolerance; alpha is not compared.
    EXPECT_NEAR(got.r, c.color.r, 1e-4f) << c.value;
    EXPECT_NEAR(got.g, c.color.g, 1e-4f) << c.value;
    EXPECT_NEAR(got.b, c.color.b, 1e-4f) << c.value;
  }
  health->OnHealthViewClick();
  ASSERT_EQ(told.size(), 1u);
  // A search held to position 0 is a prefix test: only the heading is pinned, not the wording
  // after it.
  EXPECT_EQ(told[0].rfind("Health.", 0), 0u) << told[0];
  // Unsubscribed, the bar stays where it was.
  health->ClearEvents();
  HealthController::OnChange.Invoke(0.9f);
  // The last case left the bar at 0.0, so a bar still listening would show 0.9 here.
  EXPECT_FLOAT_EQ(filler->FillAmount(), 0.0f);
  // Restores the subscription that the destructor will clear.
  health->SetEvents();
}

// The rewarded refill offers beside the bars, in a game past its tutorial
// with the device's services faked: a connection, a video to hand.
class RefillOffersTest : public SurvivalHudTest {
 protected:
  // The base constructor has already spawned the canvas and subscribed the views. The fakes are
  // then installed before the GameController and the ads system are brought up, so that both work
  // against them. The thresholds and cooldowns are pinned here to keep the tests independent of
  // the data's own numbers, and the needs are filled so that no offer is due until a test lowers
  // one.
  RefillOffersTest() {
    fakes = engine::FakeServices::Install(world.Engine());
    fakes.gameAnalytics->SetRemoteConfig("RefillNeeds", "true");
    fakes.gameAnalytics->SetRemoteConfigsReady(true);
    world.Build(R"({"name": "Game Controller", "components": [{"type": "GameController"}]})");
    ads = AdsSystem::Instance();
    ads->EnableAds();
    ads->InitializeSDK(1);
    fakes.ads->SetLoaded(engine::AdType::RewardedVideo, true);
    // The looked-up asset itself is edited, so the views that read it see these numbers too.
    settings = engine::DataLibrary::Current().FindAsset<AdsSettings>("AdsSettings");
    settings->NeedsRefillMinValue = 0.25f;
    settings->NeedsRefillCooldown = 60;
    settings->HealthRefillMinValue = 0.3f;
    settings->HealthRefillCooldown = 60;
    NeedsView::OnRefill.Listen(this, [this] { ++needRefills; });
    HealthView::OnRVRefillHealth.Listen(this, [this] { ++healthRefills; });
    for (NeedView* bar : bars) bar->GetNeed()->Set(1.0f);
  }
  // Removes only what this class added; the base destructor runs afterwards and clears the rest.
  ~RefillOffersTest() override {
    NeedsView::OnRefill.RemoveAll(this);
    HealthView::OnRVRefillHealth.RemoveAll(this);
  }
  // Reads the local position, so a move of the whole panel would not count as a slide.
  static engine::Vec3 Place(const char* name, engine::SceneObject* panel) {
    return panel->FindChild(name)->transform().LocalPosition();
  }
  // Runs the needs' offer checks (every 5 s) for `seconds` more.
  void Wait(double seconds) { RunUntil(Now(), seconds); }

  engine::FakeServices fakes;
  AdsSystem* ads = nullptr;
  AdsSettings* settings = nullptr;
  int needRefills = 0;
  int healthRefills = 0;
};

TEST_F(RefillOffersTest, ALowNeedSlidesTheOfferInAndItsVideoFillsEveryNeed) {
  const engine::Vec3 parked = Place("Refill Needs Button", panel);
  // Half a second over one interval, so that at least one check has certainly run.
  Wait(NeedsView::OfferCheckSeconds + 0.5);
  EXPECT_FALSE(needs->IsRefillOfferShowed()) << "every need is full";
  EXPECT_EQ(Place("Refill Needs Button", panel), parked);

  // The threshold itself counts as low: at 0.25 with a minimum of 0.25 the offer is due.
  Bar(NeedType::Thirst)->GetNeed()->Set(0.25f);  // at the threshold
  Wait(NeedsView::OfferCheckSeconds);
  ASSERT_TRUE(needs->IsRefillOfferShowed());
  Wait(NeedsView::AnimationTime + 0.1);
  const engine::Vec3 shown = Place("Refill Needs Button", panel);
  // The offer slides along y: it is shown HiddenOffset below its parked place.
  EXPECT_NEAR(parked.y - shown.y, NeedsView::HiddenOffset, 1e-3f);
  EXPECT_EQ(panel->FindChild("Refill Needs Button/Text")->GetComponent<engine::Text>()->GetText(),
            engine::Localization::Shared().Get("Menu_Refill"));

  needs->OnRefillButtonClick();  // the fake finishes the video at once
  // The click takes the offer away at once, but the refill is raised only in a later frame, after
  // the video's result has come through. That is why the count is still 0 here and 1 two frames
  // on.
  EXPECT_FALSE(needs->IsRefillOfferShowed());
  EXPECT_EQ(needRefills, 0) << "not before the video is watched";
  Step(2);
  EXPECT_EQ(needRefills, 1);
  // Still low (nothing here refills the needs), but the cooldown holds the offer back.
  Wait(2 * NeedsView::OfferCheckSeconds);
  // Two checks take about 10 s, well inside the 60 s cooldown.
  EXPECT_FALSE(needs->IsRefillOfferShowed());
  Wait(settings->NeedsRefillCooldown);
  EXPECT_TRUE(needs->IsRefillOfferShowed());
  // A need that recovers takes it away again.
  Bar(NeedType::Thirst)->GetNeed()->Set(0.8f);
  Wait(NeedsView::OfferCheckSeconds);
  EXPECT_FALSE(needs->IsRefillOfferShowed());
}

TEST_F(RefillOffersTest, OfflineOrWithoutRewardedOffersAShownOfferStaysWhereItIs) {
  Bar(NeedType::Hunger)->GetNeed()->Set(0.1f);
  // Both are below their minimums, 0.1 under 0.25 and 0.2 under 0.3. The two offers have to be up
  // before the connection goes, as the test is about offers already showing.
  HealthController::OnChange.Invoke(0.2f);
  Wait(NeedsView::OfferCheckSeconds + 0.5);
  ASSERT_TRUE(needs->IsRefillOfferShowed());
  ASSERT_TRUE(health->IsRefillOfferShowed());

  // Offline (the last check failed): healthy again, yet nothing moves.
  fakes.httpProbe->SetReachability(engine::NetworkReachability::NotReachable);
  // A result left at its defaults stands for the failed probe.
  fakes.httpProbe->PushResult(engine::ProbeResult{});
  InternetConnectionSystem::Instance()->SetCheckEvents();  // its first probe sets the status
  Step(3);
  // Stops here if the status did not turn, since the checks below would then test the online case.
  ASSERT_FALSE(InternetConnectionSystem::Instance()->ConnectionStatus());
  Bar(NeedType::Hunger)->GetNeed()->Set(1.0f);
  HealthController::OnChange.Invoke(1.0f);
  Wait(NeedsView::OfferCheckSeconds);
  // Online, these same values would have withdrawn both offers.
  EXPECT_TRUE(needs->IsRefillOfferShowed());
  EXPECT_TRUE(health->IsRefillOfferShowed());
  // Ends the connection checks that this test started.
  InternetConnectionSystem::Instance()->ResetCheckEvents();
}

TEST_F(RefillOffersTest, ARemoteValueOtherThanTrueEndsTheNeedsOfferForTheRun) {
  // Set before the first offer check has had time to run, so the view never sees the "true" from
  // the constructor.
  fakes.gameAnalytics->SetRemoteConfig("RefillNeeds", "false");
  Bar(NeedType::Energy)->GetNeed()->Set(0.05f);
  Wait(3 * NeedsView::OfferCheckSeconds);
  // The refusal is kept by the view. Turning the remote value back to "true" does not lift it,
  // although energy is still at 0.05 and three more checks go by.
  EXPECT_FALSE(needs->IsRefillOfferAllowed());
  EXPECT_FALSE(needs->IsRefillOfferShowed());
  fakes.gameAnalytics->SetRemoteConfig("RefillNeeds", "true");
  Wait(3 * NeedsView::OfferCheckSeconds);
  EXPECT_FALSE(needs->IsRefillOfferShowed()) << "not until the application restarts";
}

TEST_F(RefillOffersTest, TheHealthOfferFollowsEachChangeOfHealthAfterItsCooldown) {
  const engine::Vec3 parked = Place("Refill Health Button", panel);
  // Unlike the needs' offer, this one is decided within the change event itself, so no wait is
  // needed before the checks. 0.31 is above the minimum of 0.3; 0.3 itself is low enough.
  HealthController::OnChange.Invoke(0.31f);
  EXPECT_FALSE(health->IsRefillOfferShowed());
  HealthController::OnChange.Invoke(0.3f);
  ASSERT_TRUE(health->IsRefillOfferShowed());
  Wait(HealthView::AnimationTime + 0.1);
  // This button slides along x, and its shown place is the larger one.
  EXPECT_NEAR(Place("Refill Health Button", panel).x - parked.x, HealthView::HiddenOffset, 1e-3f);
  HealthController::OnChange.Invoke(0.5f);  // the next change above takes it away
  EXPECT_FALSE(health->IsRefillOfferShowed());
  HealthController::OnChange.Invoke(0.1f);
  // An offer withdrawn by recovering health starts no cooldown, so it may return on the very next
  // low change. Only the click below starts one.
  ASSERT_TRUE(health->IsRefillOfferShowed());

  health->OnRefillButtonClick();
  EXPECT_FALSE(health->IsRefillOfferShowed());
  Step(2);
  // As with the needs, the refill is raised in the frames after the click.
  EXPECT_EQ(healthRefills, 1);
  HealthController::OnChange.Invoke(0.1f);
  EXPECT_FALSE(health->IsRefillOfferShowed()) << "within the cooldown";
  Wait(settings->HealthRefillCooldown);
  // The change is raised again because it is what makes the view look at its offer.
  HealthController::OnChange.Invoke(0.1f);
  EXPECT_TRUE(health->IsRefillOfferShowed());
  // While rewarded offers are off nothing moves, not even away.
  ads->Data().IsAdsDisabledOnTutorial = true;
  HealthController::OnChange.Invoke(0.9f);
  EXPECT_TRUE(health->IsRefillOfferShowed());
}

}  // namespace
