/*
 * Drives needs through the static game events and checks what their controllers do with them.
 * Minutes drain a need, a need at 0 costs health, food restores it, thresholds switch effects, and
 * revival or a refill fills it. Each controller also republishes its need's changes until its
 * events are cleared. Because the events are shared, one Invoke reaches every subscribed
 * controller, while OnConsume can also be called on a single one. The last test needs no world
 * events: it checks which authored fields are refused.
 */
#include "player/needs/NeedController.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "core/TimeSystem.h"
#include "core/sleep/SleepHandler.h"
#include "inventory/items/Food.h"
#include "inventory/items/Weapon.h"
#include "inventory/slots/Slot.h"
#include "inventory/usage/ItemUsageController.h"
#include "player/movement/RigidbodyFirstPersonController.h"
#include "player/needs/NeedsView.h"
#include "progression/ui/GameOverUI.h"
#include "player/needs/EnergyController.h"
#include "player/needs/HungerController.h"
#include "player/needs/TemperatureController.h"
#include "tests/support/FieldReading.h"
#include "tests/support/SurvivalWorld.h"

namespace {

// The base controller's rules, seen through thirst (1/1800 a minute idle,
// 0.05 health a minute at 0) and the energy effects. The clock is stopped:
// the tests raise the minutes themselves.
class NeedControllerTest : public ::testing::Test {
 protected:
  NeedControllerTest() { TimeSystem::Instance()->Pause(); }
  Need& Thirst() { return w.NeedOf(w.thirst); }

  testsupport::SurvivalWorld w;
};

TEST_F(NeedControllerTest, FirstMinuteSeenCountsNoneThenOneEachAndMinuteZeroOne) {
  constexpr float kRate = 1.0f / 1800.0f;
  // The rate is signed: negative drains. 1800 minutes, or 30 hours, empty a full need.
  EXPECT_FLOAT_EQ(w.thirst->NeedChangePerMinute(), -kRate);
  TimeSystem::NewMinute.Invoke(17);  // the first minute this controller sees
  EXPECT_FLOAT_EQ(Thirst().CurrentValue(), 1.0f);
  EXPECT_EQ(w.thirst->PreviousHandledMinute(), 17);
  TimeSystem::NewMinute.Invoke(18);
  TimeSystem::NewMinute.Invoke(20);  // a gap counts its minutes
  // Minute 18 counts one and minute 20 counts two, the difference to the last handled minute:
  // three in all.
  EXPECT_NEAR(Thirst().CurrentValue(), 1.0f - 3 * kRate, 1e-6f);
  // The plain difference would be 0 - 20, which would give thirst back instead of taking it.
  TimeSystem::NewMinute.Invoke(0);  // a new hour: one minute
  EXPECT_NEAR(Thirst().CurrentValue(), 1.0f - 4 * kRate, 1e-6f);
  EXPECT_EQ(w.thirst->PreviousHandledMinute(), 0);
}

TEST_F(NeedControllerTest, FirstMinuteZeroCountsOneWhole) {
  // Minute 0 counts one even with no earlier minute to compare with, unlike the 17 in the test
  // above.
  TimeSystem::NewMinute.Invoke(0);
  EXPECT_NEAR(Thirst().CurrentValue(), 1.0f - 1.0f / 1800.0f, 1e-6f);
}

TEST_F(NeedControllerTest, AtZeroHealthGoesOncePerMinuteAndOncePerOtherChange) {
  // One minute takes 1 / 1800, about 0.00056, so a single counted minute overshoots and is clamped
  // to 0.
  Thirst().Set(0.0005f);  // less than one minute's worth
  const float before = w.health->CurrentValue();
  // As the first minute seen it counts none: thirst stays at 0.0005 and health is not touched yet.
  TimeSystem::NewMinute.Invoke(1);
  TimeSystem::NewMinute.Invoke(2);  // reaches 0: the first loss
  EXPECT_FLOAT_EQ(Thirst().CurrentValue(), 0.0f);
  EXPECT_FLOAT_EQ(w.health->CurrentValue(), before - 0.05f);
  // Ten more minutes at 0 cost 0.05 each; with the first loss that makes 11.
  for (int m = 3; m <= 12; ++m) TimeSystem::NewMinute.Invoke(m);
  EXPECT_NEAR(w.health->CurrentValue(), before - 11 * 0.05f, 1e-4f);
  Thirst().Change(-0.1f);  // any other change that leaves it at 0
  EXPECT_NEAR(w.health->CurrentValue(), before - 12 * 0.05f, 1e-4f);
  // From 0.2 the next minute takes about 0.00056 and leaves the need well above 0, so health stays
  // where it was.
  Thirst().Change(0.2f);  // off zero: no loss
  TimeSystem::NewMinute.Invoke(13);
  EXPECT_NEAR(w.health->CurrentValue(), before - 12 * 0.05f, 1e-4f);
}

TEST_F(NeedControllerTest, AtZeroWhileAsleepTheLossOnlySlowsHealing) {
  Thirst().Set(0.0f);
  SleepHandler::OnSleep.Invoke(true);
  // Sampled after the need is at 0 and sleep has begun, so nothing those two steps did to health
  // enters the comparison.
  const float before = w.health->CurrentValue();
  Thirst().Change(-0.1f);
  EXPECT_FLOAT_EQ(w.health->CurrentValue(), before);
  // One change at 0 takes one percent off the sleep refill, 0.02 to 0.0198, in place of the 0.05
  // health it costs awake.
  EXPECT_FLOAT_EQ(w.health->CurrentSleepRefillValue(), 0.02f * 0.99f);
  SleepHandler::OnSleep.Invoke(false);
}

struct ConsumeCase {
  const char* name;
  float needBefore;
  float thirstRestore;  // of the offered food; < 0: offer a weapon
  ConsumeResult result;
  float needAfter;
};
void PrintTo(const ConsumeCase& c, std::ostream* os) { *os << c.name; }

class NeedConsume : public NeedControllerTest, public ::testing::WithParamInterface<ConsumeCase> {};

TEST_P(NeedConsume, AnswersAndAppliesOnlyWhatTheNeedTakes) {
  const ConsumeCase& c = GetParam();
  Thirst().Set(c.needBefore);
  Food water;
  water.Thirst = c.thirstRestore;
  // Gives the food a use even when its thirst value is 0, so that case tests food meant for
  // another need rather than food without effect.
  water.Hunger = 0.05f;
  Weapon knife;
  // The cast gives both branches a common type: Food* and Weapon* do not convert to each other,
  // but both convert to Item*.
  Slot slot(c.thirstRestore < 0.0f ? static_cast<Item*>(&knife) : &water, 1, 100);
  std::vector<ConsumeResult> answers;
  w.thirst->OnConsume(&slot, [&answers](ConsumeResult r) { answers.push_back(r); });
  // One offer must get exactly one answer. The check stops the test on failure, as reading the
  // first element of an empty vector would be undefined.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], c.result);
  EXPECT_FLOAT_EQ(Thirst().CurrentValue(), c.needAfter);
}

// Capped food still answers Apply: 0.9 + 0.3 is cut to 1. At 0.99 the need already counts as full,
// so the answer is Full and nothing is added, not even the last 0.01.
INSTANTIATE_TEST_SUITE_P(Cases, NeedConsume,
                         ::testing::Values(ConsumeCase{"applied", 0.5f, 0.3f, ConsumeResult::Apply, 0.8f},
                                           ConsumeCase{"capped", 0.9f, 0.3f, ConsumeResult::Apply, 1.0f},
                                           ConsumeCase{"fullAtTheLimit", 0.99f, 0.3f, ConsumeResult::Full, 0.99f},
                                           ConsumeCase{"full", 1.0f, 0.3f, ConsumeResult::Full, 1.0f},
                                           ConsumeCase{"foodForOtherNeeds", 0.5f, 0.0f, ConsumeResult::NotTarget, 0.5f},
                                           ConsumeCase{"notFood", 0.5f, -1.0f, ConsumeResult::NotTarget, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NeedControllerTest, EveryControllerAnswersTheConsumeEvent) {
  // Half full leaves every need room, so no controller can answer Full and hide whether the food
  // was meant for it.
  for (NeedController* c : std::vector<NeedController*>{w.temperature, w.energy, w.thirst, w.hunger}) {
    c->GetNeed()->Set(0.5f);
  }
  Food stew;
  stew.Hunger = 0.4f;
  stew.Temperature = 0.1f;
  Slot slot(&stew, 2, 100);
  std::vector<ConsumeResult> answers;
  ItemUsageController::OnConsume.Invoke(&slot, [&answers](ConsumeResult r) { answers.push_back(r); });
  // Temperature and hunger take the stew, energy and thirst do not. The comparison is ordered, so
  // it also depends on the order in which the controllers are called.
  EXPECT_EQ(answers, (std::vector<ConsumeResult>{ConsumeResult::Apply, ConsumeResult::NotTarget,
                                                 ConsumeResult::NotTarget, ConsumeResult::Apply}));
  EXPECT_FLOAT_EQ(w.NeedOf(w.hunger).CurrentValue(), 0.9f);
  EXPECT_FLOAT_EQ(w.NeedOf(w.temperature).CurrentValue(), 0.6f);
}

// Energy's lists: "Tired Legs" (speed) below 0.5 and "Rested Stamina" above
// 0.9, as authored.
TEST_F(NeedControllerTest, EffectsSwitchOnlyWhenTheValueChangesSide) {
  // The starting readings are taken before energy changes and serve as the values without either
  // effect; later steps must return to them exactly.
  auto* mover = w.player->Controller();
  const float speed = mover->AdditionalMoveSpeedKoefficient();
  const float stamina = w.run->Stamina().Koefficient();
  Need& energy = w.NeedOf(w.energy);

  energy.Set(1.0f);  // above 0.9: rested
  const float rested = w.run->Stamina().Koefficient();
  EXPECT_GT(rested, stamina);
  energy.Set(0.95f);  // same side: nothing more
  EXPECT_FLOAT_EQ(w.run->Stamina().Koefficient(), rested);
  energy.Set(0.9f);  // exactly the threshold counts as below: "more" goes off
  EXPECT_FLOAT_EQ(w.run->Stamina().Koefficient(), stamina);

  // A value equal to a threshold counts as the lower side in both lists: 0.9 switches the upper
  // effect off, 0.5 switches the lower one on.
  energy.Set(0.5f);  // exactly the threshold: "less" comes on
  const float tired = mover->AdditionalMoveSpeedKoefficient();
  EXPECT_LT(tired, speed);
  // Both values stay below 0.5. Applying the effect on each change would add the slowdown again
  // and move the speed away from its first reading.
  energy.Set(0.3f);
  energy.Set(0.45f);
  EXPECT_FLOAT_EQ(mover->AdditionalMoveSpeedKoefficient(), tired);  // applied once
  energy.Set(0.6f);
  EXPECT_FLOAT_EQ(mover->AdditionalMoveSpeedKoefficient(), speed);  // reverted exactly
}

TEST_F(NeedControllerTest, RevivalAndTheRewardedRefillFillTheNeeds) {
  Thirst().Set(0.2f);
  GameOverUI::OnRevive.Invoke();
  EXPECT_FLOAT_EQ(Thirst().CurrentValue(), 1.0f);
  EXPECT_FLOAT_EQ(w.health->CurrentValue(), 100.0f);
  // Lowered again so that the refill event has something to fill; otherwise the result of the
  // revival would pass for it.
  Thirst().Set(0.2f);
  NeedsView::OnRefill.Invoke();
  EXPECT_FLOAT_EQ(Thirst().CurrentValue(), 1.0f);
}

TEST_F(NeedControllerTest, ChangesAreRepublishedWithTheNeedTypeUntilClearEvents) {
  std::vector<std::pair<NeedType, float>> seen;
  w.thirst->OnChangeNeed.Listen(&seen, [&seen](NeedType t, float v) { seen.emplace_back(t, v); });
  Thirst().Set(0.4f);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, NeedType::Thirst);
  EXPECT_FLOAT_EQ(seen[0].second, 0.4f);
  // From here a direct change, a minute and a revival must all pass the controller by: nothing is
  // republished, nothing drains, and the revival does not fill the 0.3.
  w.ClearEvents();
  Thirst().Set(0.3f);
  TimeSystem::NewMinute.Invoke(5);
  GameOverUI::OnRevive.Invoke();
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_FLOAT_EQ(Thirst().CurrentValue(), 0.3f);
  // Subscribes again, so the world is torn down in the state it was set up in.
  w.SetEvents();
}

// Values the rules divide by, and numbers that would poison a need, are
// authoring errors the data refuses to load.
TEST_F(NeedControllerTest, AuthoredRatesTheRulesDivideByAreRefused) {
  testsupport::FieldReading reading;
  struct Case {
    const char* fields;
    bool refused;
  };
  // The first case must load: a coefficient of 0 is a plain factor and allowed, whereas 0 hours
  // would be a divisor. A repeated activity is refused, since two coefficients for Walk leave no
  // single answer.
  const Case hungerCases[] = {
      {R"({"_need": "Hunger", "_hoursToEmpty": 12, "_healthLossPerMinute": 0.1,
           "_activityCoefficientList": [{"ActivityType": "Sleep", "Coefficient": 0}]})", false},
      {R"({"_need": "Hunger", "_hoursToEmpty": 0})", true},
      {R"({"_need": "Hunger", "_hoursToEmpty": -3})", true},
      {R"({"_hoursToEmpty": 12})", true},  // no need
      {R"({"_need": "Hunger", "_healthLossPerMinute": -1})", true},
      {R"({"_need": "Hunger", "_activityCoefficientList": [{"ActivityType": "Walk", "Coefficient": -1}]})", true},
      {R"({"_need": "Hunger", "_activityCoefficientList": [{"ActivityType": "Walk", "Coefficient": 1},
                                                            {"ActivityType": "Walk", "Coefficient": 2}]})", true},
      {R"({"_need": "Hunger", "_temperatureCoefficientCurve": [[0, -1], [1, 1]]})", true},
  };
  for (const Case& c : hungerCases) {
    // A new controller for each case, so fields read by an earlier case cannot fill in for missing
    // ones. Read returns the problems it found; an empty result means accepted.
    HungerController controller;
    EXPECT_EQ(!reading.Read(controller, c.fields).empty(), c.refused) << c.fields;
  }
  // Energy and temperature get the same check on their hours, so the rule is not hunger's alone.
  EnergyController energy;
  EXPECT_FALSE(reading.Read(energy, R"({"_need": "Energy", "_hoursToEmpty": 0.0})").empty());
  TemperatureController temperature;
  EXPECT_FALSE(reading.Read(temperature, R"({"_need": "Temperature", "_hoursToEmpty": 0.0})").empty());
}

}  // namespace
