/*
 * Drives the bar shown while time is skipped, from hidden, through a running skip, to its end by
 * timeout or by the wake-up button. Each test starts a skip with Init, advances game time with the
 * fixture's RunUntil, and reads texts, button and fill from the spawned template. The start and
 * finish signals are recorded in one list, so the tests check their order as well as their number.
 */
#include "core/ui/TimeSkipUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TimeSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/core/ui/UiFixture.h"

namespace {

class TimeSkipUITest : public uitest::UiTest {
 protected:
  // The listeners come last, so `events` holds only what a test itself sets off.
  TimeSkipUITest() {
    root = Spawn("PlayerTimeSkipUI");
    bar = root->GetComponent<TimeSkipUI>();
    canvas = root->GetComponent<engine::Canvas>();
    background = root->FindChild("Background");
    Step();  // its first frame builds the texts
    TimeSkipUI::OnStartSkip.Listen(this, [this] { events.push_back("start"); });
    TimeSkipUI::OnFinishSkip.Listen(this, [this] { events.push_back("finish"); });
  }
  // The signals are static and the lambdas capture `this`, so they are removed before the fixture
  // goes. This body runs before the base class destroys the world.
  ~TimeSkipUITest() override {
    TimeSkipUI::OnStartSkip.RemoveAll(this);
    TimeSkipUI::OnFinishSkip.RemoveAll(this);
    TimeSkipUI::ClearInstance();
  }

  std::string TextAt(const std::string& path) { return On<engine::Text>(root, path)->GetText(); }
  // Reads the active state through the hierarchy, so it is also false while Background is
  // inactive. A false result tells something about the button only while the bar is shown.
  bool WakeButtonShown() { return root->FindChild("Background/Wake Up Button")->ActiveInHierarchy(); }
  float Fill() { return On<engine::Image>(root, "Background/Bar/Filler")->FillAmount(); }

  engine::SceneObject* root = nullptr;
  TimeSkipUI* bar = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::SceneObject* background = nullptr;
  std::vector<std::string> events;
};

TEST_F(TimeSkipUITest, TheDurationHasHoursAndMinutesOfTwoDigitsAtLeast) {
  struct Case {
    int minutes;
    const char* text;
  };
  // 150 minutes are 2 * 60 + 30. 1439 is the last minute of a day, and 6000 shows that hours run
  // on past 24 and may take three digits.
  const Case cases[] = {{150, "02h 30m"}, {0, "00h 00m"}, {5, "00h 05m"},
                        {600, "10h 00m"}, {1439, "23h 59m"}, {6000, "100h 00m"}};
  for (const Case& c : cases) EXPECT_EQ(TimeSkipUI::DurationText(c.minutes), c.text) << c.minutes;
}

TEST_F(TimeSkipUITest, StartsHidden) {
  EXPECT_FALSE(bar->IsActiveSkipping());
  EXPECT_FALSE(canvas->Enabled());
  EXPECT_FALSE(background->ActiveSelf());
}

TEST_F(TimeSkipUITest, ASleepShowsTheBarForThreeSecondsWithItsWakeUpButton) {
  ASSERT_TRUE(bar->Init(SkipTypes::Sleep, 150, ""));
  // No frame has run since Init, so the checks up to the first RunUntil show that Init itself
  // raises the start signal and fills in the bar.
  const double start = Now();
  EXPECT_EQ(events, std::vector<std::string>{"start"});
  EXPECT_TRUE(canvas->Enabled());
  EXPECT_TRUE(background->ActiveSelf());
  EXPECT_EQ(TextAt("Background/Process Name"), "Resting");
  EXPECT_EQ(TextAt("Background/Process Description"), "Rest will take 02h 30m");
  EXPECT_TRUE(WakeButtonShown());
  EXPECT_EQ(TextAt("Background/Wake Up Button/Text"), "Wake up");

  RunUntil(start, 1.5);
  // Halfway through the three seconds the bounds are wide on purpose: they prove that the filler
  // moves without fixing its curve.
  EXPECT_GT(Fill(), 0.1f);
  EXPECT_LT(Fill(), 0.9f);
  EXPECT_NEAR(background->GetComponent<engine::Image>()->Alpha(), TimeSkipUI::Alpha, 1e-4);
  EXPECT_TRUE(bar->IsActiveSkipping());

  // The extra 0.1 s is two frames of slack for the end of the skip.
  RunUntil(start, TimeSystem::SkippingProccessTime + 0.1);
  EXPECT_FALSE(bar->IsActiveSkipping());
  EXPECT_FALSE(canvas->Enabled());
  EXPECT_FALSE(background->ActiveSelf());
  EXPECT_EQ(events, (std::vector<std::string>{"start", "finish"}));
}

TEST_F(TimeSkipUITest, ACraftNamesItsItemAndHasNoWakeUpButton) {
  ASSERT_TRUE(bar->Init(SkipTypes::Craft, 60, "Axe"));
  EXPECT_EQ(TextAt("Background/Process Name"), "Crafting");
  EXPECT_EQ(TextAt("Background/Process Description"), "Item: Axe — takes 01h 00m");
  EXPECT_FALSE(WakeButtonShown());
  // Called directly, since a hidden button cannot be tapped.
  bar->OnProcessButtonClick();  // no wake-up for a craft
  EXPECT_TRUE(bar->IsActiveSkipping());
}

TEST_F(TimeSkipUITest, ASecondSkipWhileTheBarIsShownIsRefused) {
  ASSERT_TRUE(bar->Init(SkipTypes::Sleep, 150, ""));
  const double start = Now();
  RunUntil(start, 1.0);
  EXPECT_FALSE(bar->Init(SkipTypes::Craft, 30, "Axe"));
  EXPECT_EQ(TextAt("Background/Process Name"), "Resting");
  // The refused request neither restarts the bar nor stretches it.
  RunUntil(start, TimeSystem::SkippingProccessTime + 0.1);
  EXPECT_FALSE(bar->IsActiveSkipping());
  // A single "start" also shows that the refused Init raised no signal.
  EXPECT_EQ(events, (std::vector<std::string>{"start", "finish"}));
}

TEST_F(TimeSkipUITest, TheWakeUpButtonHidesTheBarAtOnceAndItsOldDelayCannotHideTheNext) {
  ASSERT_TRUE(bar->Init(SkipTypes::Sleep, 150, ""));
  const double start = Now();
  RunUntil(start, 0.5);
  engine::InputInjector in{world.Engine()};
  ASSERT_TRUE(in.Tap(*root->FindChild("Background/Wake Up Button")));
  // Three frames, 0.15 s, let the injected tap reach the button.
  Step(3);
  EXPECT_FALSE(bar->IsActiveSkipping());
  EXPECT_EQ(events, (std::vector<std::string>{"start", "finish"}));

  // A next bar, started before the first one's three seconds were up, lasts
  // its own three seconds.
  RunUntil(start, 1.0);
  ASSERT_TRUE(bar->Init(SkipTypes::Craft, 30, "Axe"));
  const double second = Now();
  // This is 3.2 s after the first start but only about 2.2 s into the second bar. A delay left
  // over from the first skip would have hidden the bar by now.
  RunUntil(start, TimeSystem::SkippingProccessTime + 0.2);
  EXPECT_TRUE(bar->IsActiveSkipping());
  RunUntil(second, TimeSystem::SkippingProccessTime + 0.1);
  EXPECT_FALSE(bar->IsActiveSkipping());
  EXPECT_EQ(events, (std::vector<std::string>{"start", "finish", "start", "finish"}));
}

TEST_F(TimeSkipUITest, DuringTheTutorialASleepHasNoWakeUpButton) {
  bar->OnStartTutorial();
  ASSERT_TRUE(bar->Init(SkipTypes::Sleep, 20, ""));
  EXPECT_FALSE(WakeButtonShown());
  // The first skip has to run out, because Init refuses a new one while the bar is shown.
  RunUntil(Now(), TimeSystem::SkippingProccessTime + 0.1);
  // After the tutorial the button is back.
  bar->OnFinishTutorial();
  ASSERT_TRUE(bar->Init(SkipTypes::Sleep, 20, ""));
  EXPECT_TRUE(WakeButtonShown());
}

}  // namespace
