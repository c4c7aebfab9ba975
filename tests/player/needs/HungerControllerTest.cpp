/*
 * Checks how hunger's drain is scaled by what the player does and how warm he is. Activity and
 * sleep events pick a coefficient, the temperature need supplies another, and each counted minute
 * takes the product times the base rate from the need. Some tests build a second controller with
 * its own fields; one that drives the same need as the world's controller over several minutes has
 * to silence that one first. The current movement type is static, so it is shared by every
 * controller and by successive tests.
 */
#include "player/needs/HungerController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/TimeSystem.h"
#include "core/sleep/SleepHandler.h"
#include "player/run/RunController.h"
#include "tests/support/SurvivalWorld.h"

namespace {

// Hunger of the survival test world: 1/3600 a minute times walk 1.5, run 2.4,
// sleep 0.5, times 2 while the temperature need is below 0.5. The clock is
// stopped: the tests raise the minutes.
class HungerControllerTest : public ::testing::Test {
 protected:
  HungerControllerTest() { TimeSystem::Instance()->Pause(); }
  // The static would outlive this test's world, and the next test would start out running or
  // walking instead of idle.
  ~HungerControllerTest() override { RunController::CurrentMovementType = ActivityType::Idle; }
  // The static is written before the event is raised, so a listener that reads it sees the same
  // activity as the event's argument. It also has to be right later, because waking returns to it
  // without a new movement event.
  void Activity(ActivityType type) {
    RunController::CurrentMovementType = type;
    RunController::OnMovementTypeChanged.Invoke(type);
  }
  testsupport::SurvivalWorld w;
};

TEST_F(HungerControllerTest, MultiplierIsActivityTimesTemperature) {
  EXPECT_FLOAT_EQ(w.hunger->MultiplierKoef(), 1.0f);
  Activity(ActivityType::Run);
  EXPECT_FLOAT_EQ(w.hunger->MultiplierKoef(), 2.4f);
  w.NeedOf(w.temperature).Set(0.3f);  // cold: x2
  EXPECT_FLOAT_EQ(w.hunger->TemperatureKoefficient(), 2.0f);
  EXPECT_FLOAT_EQ(w.hunger->MultiplierKoef(), 4.8f);
  SleepHandler::OnSleep.Invoke(true);
  EXPECT_FLOAT_EQ(w.hunger->MultiplierKoef(), 1.0f);  // 0.5 x 2
  SleepHandler::OnSleep.Invoke(false);  // awake: back to the current activity
  EXPECT_FLOAT_EQ(w.hunger->MultiplierKoef(), 4.8f);
  w.NeedOf(w.temperature).Set(0.5f);
  EXPECT_FLOAT_EQ(w.hunger->MultiplierKoef(), 2.4f);

  // One ordinary minute applies multiplier x rate.
  TimeSystem::NewMinute.Invoke(10);
  // Sampled after minute 10, which as the first one seen counts none. Minute 11 alone is measured:
  // 2.4 / 3600, about 0.00067.
  const float before = w.NeedOf(w.hunger).CurrentValue();
  TimeSystem::NewMinute.Invoke(11);
  EXPECT_NEAR(w.NeedOf(w.hunger).CurrentValue(), before - 2.4f / 3600.0f, 1e-6f);
}

// A coefficient of 0 (a need that stands still while asleep) must not
// poison the multiplier for later activities.
TEST_F(HungerControllerTest, ZeroCoefficientKeepsLaterMultipliersNumbers) {
  engine::SceneObject* sleeper = w.world.Build(R"({"name": "Sleeper", "components": [
    {"type": "HungerController", "fields": {"_need": "Hunger", "_hoursToEmpty": 10,
      "_activityCoefficientList": [{"ActivityType": "Sleep", "Coefficient": 0},
                                   {"ActivityType": "Walk", "Coefficient": 2}]}}]})");
  auto* controller = sleeper->GetComponent<HungerController>();
  w.world.Run().Step(0.01f);  // starts
  // Both controllers drive the same Hunger need. With the world's own still subscribed, each
  // minute would be charged by both and the values below would not hold.
  w.hunger->ClearEvents();
  controller->SetEvents();
  SleepHandler::OnSleep.Invoke(true);
  EXPECT_FLOAT_EQ(controller->MultiplierKoef(), 0.0f);
  // The first minute seen counts none whatever the multiplier, so a second one is needed to show
  // that the 0 coefficient stops the drain.
  TimeSystem::NewMinute.Invoke(1);
  TimeSystem::NewMinute.Invoke(2);
  EXPECT_FLOAT_EQ(w.NeedOf(w.hunger).CurrentValue(), 1.0f);  // asleep: still
  SleepHandler::OnSleep.Invoke(false);
  Activity(ActivityType::Walk);
  // Replacing the old coefficient by dividing it out would give 0 / 0 here, so this reading must
  // come from the new coefficient alone.
  EXPECT_FLOAT_EQ(controller->MultiplierKoef(), 2.0f);
  // Ten hours are 600 minutes, so this single minute at x2 takes 2 / 600, about 0.0033.
  TimeSystem::NewMinute.Invoke(3);
  EXPECT_NEAR(w.NeedOf(w.hunger).CurrentValue(), 1.0f - 2.0f / 600.0f, 1e-6f);
  EXPECT_TRUE(std::isfinite(w.NeedOf(w.hunger).CurrentValue()));
  controller->ClearEvents();
  w.hunger->SetEvents();
}

TEST_F(HungerControllerTest, ActivityWithoutAnEntryChangesNothing) {
  engine::SceneObject* walker = w.world.Build(R"({"name": "Walker", "components": [
    {"type": "HungerController", "fields": {"_need": "Thirst", "_hoursToEmpty": 10,
      "_activityCoefficientList": [{"ActivityType": "Walk", "Coefficient": 3}]}}]})");
  auto* controller = walker->GetComponent<HungerController>();
  w.world.Run().Step(0.01f);
  controller->SetEvents();
  Activity(ActivityType::Walk);
  Activity(ActivityType::Run);  // not listed
  // Run has no entry, so the 3 from walking stays; it does not fall back to 1.
  EXPECT_FLOAT_EQ(controller->MultiplierKoef(), 3.0f);
  controller->ClearEvents();
}

TEST_F(HungerControllerTest, StartTakesTheCurrentActivityAndTemperature) {
  // Both values are in place before the object exists and no event follows, so the controller has
  // to read them itself when it starts.
  RunController::CurrentMovementType = ActivityType::Run;
  w.NeedOf(w.temperature).Set(0.2f);
  engine::SceneObject* late = w.world.Build(R"({"name": "Late", "components": [
    {"type": "HungerController", "fields": {"_need": "Hunger", "_hoursToEmpty": 10,
      "_temperature": "Temperature", "_temperatureCoefficientCurve": [[0, 3, -2, -2], [1, 1, -2, -2]],
      "_activityCoefficientList": [{"ActivityType": "Run", "Coefficient": 2}]}}]})");
  w.world.Run().Step(0.01f);
  auto* controller = late->GetComponent<HungerController>();
  // The curve falls from 3 at 0 to 1 at 1 with slope -2, so at 0.2 it gives 3 - 0.4 = 2.6, and the
  // product is 5.2.
  EXPECT_FLOAT_EQ(controller->MultiplierKoef(), 2.0f * 2.6f);  // run x the line at 0.2
}

}  // namespace
