// The player's sleep in the survival world (the game's player and needs,
// round test tuning, see SurvivalWorld): the dialog, a night's sleep against
// the needs' and the health's figures and against the same span passed
// minute by minute, the rewarded full recovery, the refusals, the wake-up
// button and the tutorial.

#include "core/sleep/SleepHandler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/SaveSystem.h"
#include "core/TimeSystem.h"
#include "core/ui/MessagesUI.h"
#include "core/ui/SleepUI.h"
#include "core/ui/TimeSkipUI.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Time.h"
#include "engine/services/FakeServices.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/movement/RigidbodyFirstPersonController.h"
#include "player/shelter/Shelter.h"
#include "progression/ads/AdsSystem.h"
#include "tests/support/SurvivalWorld.h"

namespace {

using testsupport::SurvivalWorld;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kEvening = 20 * 60;  // 20:00 of day 0
// The test tuning's energy refill asleep, a minute.
constexpr float kSleepRefill = 0.001f;
constexpr float kHealthRefill = 0.02f;

// What a stretch of play leaves behind.
struct Outcome {
  int day = 0, hour = 0, minute = 0;
  float temperature = 0, energy = 0, thirst = 0, hunger = 0, health = 0;
};

Outcome Read(SurvivalWorld& w) {
  const TimeSystem* clock = TimeSystem::Instance();
  return {clock->ActiveDay(),
          clock->ActiveHour(),
          clock->ActiveMinute(),
          w.NeedOf(w.temperature).CurrentValue(),
          w.NeedOf(w.energy).CurrentValue(),
          w.NeedOf(w.thirst).CurrentValue(),
          w.NeedOf(w.hunger).CurrentValue(),
          w.health->CurrentValue()};
}

// A survival world at 20:00 with tired energy and half health; the sleep
// handler's events set as the game start sets them.
class SleepWorld {
 public:
  explicit SleepWorld(float energy = 0.6f, float health = 50.0f) {
    TimeSystem::Instance()->SetTimeData(TimeData{static_cast<float>(kEvening)});
    w.NeedOf(w.energy).Set(energy);
    w.health->LoadHealth(health);
    sleep = w.player->Sleep();
    dialog = w.player->SleepUI();
    bar = w.player->TimeSkipUI();
    sleep->SetEvents();
    w.player->SetEvents();
    shelter = w.world.Build(R"({"name": "Bed", "components": [
      {"type": "Shelter"}]})")
                  ->GetComponent<Shelter>();
    SleepHandler::OnSleep.Listen(this, [this](bool asleep) { sleeps.push_back(asleep); });
    SaveSystem::OnSave.Listen(this, [this] { ++saves; });
    TimeSystem::NewMinute.Listen(this, [this](int) {
      ++minutes;
      if (sleep->IsSleeping()) ++minutesAsleep;
    });
  }
  ~SleepWorld() {
    sleep->ClearEvents();
    w.player->ClearEvents();
    SleepHandler::OnSleep.RemoveAll(this);
    SaveSystem::OnSave.RemoveAll(this);
    TimeSystem::NewMinute.RemoveAll(this);
  }

  void Step(int frames = 1) { w.world.Run().StepFrames(frames, kFrame); }
  // Frames until the clock's skip and the bar have both ended; the frames
  // run and the most minutes one of them completed.
  void SleepThrough() {
    int before = minutes;
    while (TimeSystem::Instance()->IsSkipMode() || bar->IsActiveSkipping()) {
      Step();
      ++frames;
      mostMinutesInAFrame = std::max(mostMinutesInAFrame, minutes - before);
      before = minutes;
      ASSERT_LT(frames, 1000) << "the sleep does not end";
    }
  }
  bool Click(const std::string& button) {
    return dialog->sceneObject().FindChild("Panel/" + button)->GetComponent<engine::Button>()->Click();
  }
  std::string DialogText(const std::string& path) {
    return dialog->sceneObject().FindChild("Panel/" + path)->GetComponent<engine::Text>()->GetText();
  }
  int SavedMinutes() {
    return static_cast<int>(engine::Storage::Current().Saves().Load<TimeData>("Time").Minutes);
  }
  static int ClockMinutes() {
    const TimeSystem* c = TimeSystem::Instance();
    return (c->ActiveDay() * 24 + c->ActiveHour()) * 60 + c->ActiveMinute();
  }

  SurvivalWorld w;
  SleepHandler* sleep = nullptr;
  SleepUI* dialog = nullptr;
  TimeSkipUI* bar = nullptr;
  Shelter* shelter = nullptr;
  std::vector<bool> sleeps;
  int saves = 0;
  int minutes = 0;
  int minutesAsleep = 0;
  int frames = 0;
  int mostMinutesInAFrame = 0;
};

TEST(SleepHandlerTest, LyingDownOpensTheDialogAndPausesTheGame) {
  SleepWorld s;
  const int recovery = s.w.energy->TimeToRecovery();
  s.sleep->EnterSleepMode(s.shelter, recovery);
  EXPECT_TRUE(s.dialog->IsShown());
  EXPECT_EQ(s.DialogText("Header"), "Rest");
  EXPECT_EQ(s.DialogText("Condition"), "Shelter condition: 100%");
  char recoveryText[64];
  std::snprintf(recoveryText, sizeof recoveryText, "Time to full recovery: %02d h %02dm", recovery / 60,
                recovery % 60);
  EXPECT_EQ(s.DialogText("Recovery"), recoveryText);
  EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
  const int before = s.minutes;
  s.Step(120);  // two seconds: the clock stands while the dialog is open
  EXPECT_EQ(s.minutes, before);
  EXPECT_TRUE(s.sleeps.empty());
}

TEST(SleepHandlerTest, TheDialogTextsShowHoursAndMinutesOfTwoDigits) {
  SurvivalWorld w;
  EXPECT_EQ(SleepUI::RecoveryText(150), "Time to full recovery: 02 h 30m");
  EXPECT_EQ(SleepUI::RecoveryText(641), "Time to full recovery: 10 h 41m");
  EXPECT_EQ(SleepUI::ConditionText(0.75f), "Shelter condition: 75%");
  EXPECT_EQ(SleepUI::ConditionText(0.005f), "Shelter condition: 1%");
}

// A night's sleep from 20:00 with energy 0.6 and health 50. Energy gains
// 0.001 asleep and loses its awake rate d every minute (d measured below),
// so sleep fills it in N = floor(0.4 / (0.001 + d)) + 1 minutes; the clock
// skips N minutes in about 3 s. The minute that ends the skip is already
// awake (the skip's end comes before that minute), so the player sleeps
// N - 1 minutes: energy 0.6 + (N - 1)(0.001 + d) + d, health 50 + 0.02 (N - 1).
TEST(SleepHandlerTest, ANightsSleepFromEveningToMorningAgreesWithTheFigures) {
  SleepWorld s;
  // One awake minute at 20:00 gives the energy's awake rate.
  const float before = s.w.NeedOf(s.w.energy).CurrentValue();
  s.w.RunMinutes(1);
  const float awakeRate = s.w.NeedOf(s.w.energy).CurrentValue() - before;
  ASSERT_LT(awakeRate, 0.0f);
  const Outcome start = Read(s.w);
  const int recovery = s.w.energy->TimeToRecovery();
  EXPECT_EQ(recovery, static_cast<int>((1.0f - start.energy) / (kSleepRefill + awakeRate)) + 1);
  ASSERT_GT(recovery, 9 * 60) << "a night's sleep";

  s.sleep->EnterSleepMode(s.shelter, recovery);
  const int clockBefore = SleepWorld::ClockMinutes();
  s.minutes = 0;
  ASSERT_TRUE(s.Click("Sleep Button"));
  EXPECT_TRUE(s.sleep->IsSleeping());
  EXPECT_FALSE(s.dialog->IsShown());
  EXPECT_TRUE(s.bar->IsActiveSkipping());
  EXPECT_EQ(s.sleeps, std::vector<bool>{true});
  s.Step();
  // The sleeping player does not walk or look around.
  EXPECT_FALSE(s.w.player->Controller()->Movement());

  s.SleepThrough();
  EXPECT_EQ(s.sleeps, (std::vector<bool>{true, false}));
  EXPECT_FALSE(s.sleep->IsSleeping());
  EXPECT_EQ(s.minutesAsleep, recovery - 1);
  // The skip's last frame may complete a minute or two more at its speed.
  EXPECT_GE(s.minutes, recovery);
  EXPECT_LE(s.minutes, recovery + 5);
  EXPECT_EQ(SleepWorld::ClockMinutes(), clockBefore + s.minutes);
  // Evening to morning: day 1, after 06:00.
  const Outcome end = Read(s.w);
  EXPECT_EQ(end.day, 1);
  EXPECT_GE(end.hour, 6);
  EXPECT_LT(end.hour, 9);
  // Within the skip's 3 s (180 frames at 60 a second) and a few frames more.
  EXPECT_LE(s.frames, 190);
  EXPECT_LE(s.mostMinutesInAFrame, 99);

  const int awake = s.minutes - s.minutesAsleep;
  EXPECT_NEAR(end.energy,
              start.energy + (kSleepRefill + awakeRate) * static_cast<float>(s.minutesAsleep) +
                  awakeRate * static_cast<float>(awake),
              1e-4f);
  EXPECT_GT(end.energy, 0.99f);
  EXPECT_NEAR(end.health, start.health + kHealthRefill * static_cast<float>(s.minutesAsleep), 1e-3f);

  // Saved on waking: the clock's time then (the minute that woke him).
  EXPECT_EQ(s.saves, 1);
  EXPECT_GE(s.SavedMinutes(), clockBefore + recovery);
  EXPECT_LE(s.SavedMinutes(), SleepWorld::ClockMinutes());
  // Awake, the game runs: movement and the clock are back.
  EXPECT_TRUE(s.w.player->Controller()->Movement());
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
}

// The same night passed without the skip, the clock at its normal speed in
// frames of a quarter second: the player asleep for as many minutes, then
// awake for the rest. Every need and the health end the same.
TEST(SleepHandlerTest, TheSleepsSkipEndsAsTheSameSpanInManySmallFrames) {
  Outcome skipped;
  int asleep = 0, total = 0;
  {
    SleepWorld s;
    s.sleep->EnterSleepMode(s.shelter, s.w.energy->TimeToRecovery());
    s.minutes = 0;
    s.Click("Sleep Button");
    s.SleepThrough();
    asleep = s.minutesAsleep;
    total = s.minutes;
    skipped = Read(s.w);
  }
  ASSERT_GT(asleep, 600);
  SleepWorld s;
  SleepHandler::OnSleep.Invoke(true);
  s.w.RunMinutes(asleep, 0.25f);
  SleepHandler::OnSleep.Invoke(false);
  s.w.RunMinutes(total - asleep, 0.25f);
  const Outcome frames = Read(s.w);
  EXPECT_EQ(frames.day, skipped.day);
  EXPECT_EQ(frames.hour, skipped.hour);
  EXPECT_EQ(frames.minute, skipped.minute);
  EXPECT_FLOAT_EQ(frames.temperature, skipped.temperature);
  EXPECT_FLOAT_EQ(frames.energy, skipped.energy);
  EXPECT_FLOAT_EQ(frames.thirst, skipped.thirst);
  EXPECT_FLOAT_EQ(frames.hunger, skipped.hunger);
  EXPECT_FLOAT_EQ(frames.health, skipped.health);
  EXPECT_LT(frames.thirst, 0.9f);  // the night did something
}

TEST(SleepHandlerTest, CancelClosesTheDialogWithoutSleepOrSave) {
  SleepWorld s;
  s.sleep->EnterSleepMode(s.shelter, s.w.energy->TimeToRecovery());
  ASSERT_TRUE(s.Click("Cancel Button"));
  EXPECT_FALSE(s.dialog->IsShown());
  EXPECT_FALSE(s.sleep->IsSleeping());
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
  s.w.RunMinutes(2);  // the clock runs again
  EXPECT_TRUE(s.sleeps.empty());
  EXPECT_EQ(s.saves, 0);
}

TEST(SleepHandlerTest, WithoutARewardedVideoTheRewardedButtonSleepsNormally) {
  SleepWorld s;
  const int recovery = s.w.energy->TimeToRecovery();
  s.sleep->EnterSleepMode(s.shelter, recovery);
  ASSERT_TRUE(s.Click("Rewarded Button"));
  EXPECT_TRUE(s.sleep->IsSleeping());
  s.minutes = 0;
  s.SleepThrough();
  EXPECT_EQ(s.sleeps, (std::vector<bool>{true, false}));
  EXPECT_GE(s.minutes, recovery);
  EXPECT_EQ(s.saves, 1);
}

// The rewarded button through the ads system, with a scripted SDK: a video
// watched to its end rests the player at once (no game time passes, the game
// is saved); one closed early gives nothing and leaves the dialog open.
TEST(SleepHandlerTest, AWatchedRewardedVideoRestsAtOnceAndOneClosedEarlyLeavesTheDialog) {
  SleepWorld s(0.2f, 30.0f);
  engine::FakeServices fakes = engine::FakeServices::Install(s.w.world.Engine());
  AdsSystem* ads = AdsSystem::Instance();
  ASSERT_NE(ads, nullptr);
  ads->InitializeSDK(1);
  fakes.ads->SetLoaded(engine::AdType::RewardedVideo, true);
  s.Step();

  s.sleep->EnterSleepMode(s.shelter, s.w.energy->TimeToRecovery());
  const int clock = SleepWorld::ClockMinutes();
  fakes.ads->PushOutcome(engine::AdType::RewardedVideo, engine::AdOutcome::CloseEarly);
  ASSERT_TRUE(s.Click("Rewarded Button"));
  s.Step(5);
  EXPECT_EQ(ads->ShownRewardedCount(), 1);
  EXPECT_TRUE(s.dialog->IsShown()) << "no reward: the player may choose again";
  EXPECT_FALSE(s.sleep->IsSleeping());
  EXPECT_LT(s.w.NeedOf(s.w.energy).CurrentValue(), 0.25f);
  EXPECT_EQ(s.saves, 0);

  fakes.ads->PushOutcome(engine::AdType::RewardedVideo, engine::AdOutcome::Finish);
  ASSERT_TRUE(s.Click("Rewarded Button"));
  s.Step(5);
  EXPECT_EQ(ads->ShownRewardedCount(), 2);
  EXPECT_FLOAT_EQ(s.w.NeedOf(s.w.energy).CurrentValue(), 1.0f);
  EXPECT_FLOAT_EQ(s.w.health->CurrentValue(), 100.0f);
  EXPECT_FALSE(s.dialog->IsShown());
  EXPECT_FALSE(s.sleep->IsSleeping());
  EXPECT_EQ(SleepWorld::ClockMinutes(), clock);
  EXPECT_TRUE(s.sleeps.empty()) << "a rest, not a sleep";
  EXPECT_EQ(s.saves, 1);
}

TEST(SleepHandlerTest, TheFullRecoveryFillsEnergyAndHealthAtOnceAndSaves) {
  SleepWorld s(0.2f, 30.0f);
  s.sleep->EnterSleepMode(s.shelter, s.w.energy->TimeToRecovery());
  const int clock = SleepWorld::ClockMinutes();
  s.sleep->FullRecovery();
  EXPECT_FLOAT_EQ(s.w.NeedOf(s.w.energy).CurrentValue(), 1.0f);
  EXPECT_FLOAT_EQ(s.w.health->CurrentValue(), 100.0f);
  EXPECT_FALSE(s.dialog->IsShown());
  EXPECT_FALSE(s.sleep->IsSleeping());
  EXPECT_EQ(SleepWorld::ClockMinutes(), clock);  // no game time passed
  EXPECT_TRUE(s.sleeps.empty());
  EXPECT_EQ(s.saves, 1);
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
}

TEST(SleepHandlerTest, ASleepOrSkipIsRefusedWhileAnotherRuns) {
  SleepWorld s;
  const int recovery = s.w.energy->TimeToRecovery();

  // The clock skips (a craft): lying down is refused.
  ASSERT_TRUE(TimeSystem::Instance()->SkipTime(30));
  s.sleep->EnterSleepMode(s.shelter, recovery);
  EXPECT_FALSE(s.dialog->IsShown());
  EXPECT_FALSE(TimeSystem::Instance()->SkipTime(600)) << "skips do not stack";
  while (TimeSystem::Instance()->IsSkipMode()) s.Step();

  // A craft's bar still shows although its clock skip is over: refused too.
  ASSERT_TRUE(s.bar->Init(SkipTypes::Craft, 30, "Axe"));
  s.sleep->EnterSleepMode(s.shelter, recovery);
  EXPECT_FALSE(s.dialog->IsShown());
  while (s.bar->IsActiveSkipping()) s.Step();

  // Asleep, a second sleep and a second dialog are refused.
  s.sleep->EnterSleepMode(s.shelter, recovery);
  ASSERT_TRUE(s.Click("Sleep Button"));
  s.minutes = 0;
  s.sleep->OnStartSleep();
  s.sleep->OnRewardedSleep();
  s.sleep->EnterSleepMode(s.shelter, recovery);
  EXPECT_FALSE(s.dialog->IsShown());
  s.SleepThrough();
  EXPECT_EQ(s.sleeps, (std::vector<bool>{true, false}));
  EXPECT_LE(s.minutes, recovery + 5) << "one sleep's minutes, not two";
  EXPECT_EQ(s.saves, 1);
}

TEST(SleepHandlerTest, TheWakeUpButtonEndsTheBarButTheSleepEndsWithTheClock) {
  SleepWorld s;
  s.sleep->EnterSleepMode(s.shelter, s.w.energy->TimeToRecovery());
  s.Click("Sleep Button");
  s.Step(30);
  s.bar->OnProcessButtonClick();
  EXPECT_FALSE(s.bar->IsActiveSkipping());
  EXPECT_TRUE(s.sleep->IsSleeping());
  EXPECT_EQ(s.saves, 0);
  s.SleepThrough();
  EXPECT_EQ(s.sleeps, (std::vector<bool>{true, false}));
  EXPECT_EQ(s.saves, 1);
}

TEST(SleepHandlerTest, SleepingDuringTheTutorialDoesNotSaveOnWaking) {
  SleepWorld s;
  // The scene's controller, kept from starting the game by itself.
  GameController* controller = engine::SceneObject::Create("Game Controller")->AddComponent<GameController>();
  controller->SetEnabled(false);
  ASSERT_EQ(GameController::Instance(), controller);
  controller->IsTutorial = true;
  s.dialog->OnStartTutorial();
  s.sleep->EnterSleepMode(s.shelter, s.w.energy->TimeToRecovery());
  // Only the sleep is offered.
  EXPECT_FALSE(s.dialog->sceneObject().FindChild("Panel/Rewarded Button")->ActiveSelf());
  EXPECT_FALSE(s.dialog->sceneObject().FindChild("Panel/Cancel Button")->ActiveSelf());
  EXPECT_FALSE(s.dialog->sceneObject().FindChild("Panel/Condition")->ActiveSelf());
  s.Click("Sleep Button");
  s.SleepThrough();
  EXPECT_EQ(s.sleeps, (std::vector<bool>{true, false}));
  EXPECT_EQ(s.saves, 0);
  s.dialog->OnFinishTutorial();
  EXPECT_TRUE(s.dialog->sceneObject().FindChild("Panel/Cancel Button")->ActiveSelf());
  GameController::ClearInstance();
}

}  // namespace
