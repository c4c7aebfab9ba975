#include "player/needs/EnergyController.h"

#include <gtest/gtest.h>

#include <ostream>

#include "core/TimeSystem.h"
#include "core/sleep/SleepHandler.h"
#include "inventory/InventoryManager.h"
#include "player/run/RunController.h"
#include "tests/support/SurvivalWorld.h"
#include "world/breaking/BreakHandler.h"

namespace {

constexpr float kRate = 1.0f / 2400.0f;  // the test world's energy, 40 hours

// Energy of the survival test world; the clock is stopped, the tests raise
// the minutes.
class EnergyControllerTest : public ::testing::Test {
 protected:
  EnergyControllerTest() : w(Paused()) { TimeSystem::Instance()->Pause(); }
  static testsupport::SurvivalWorld::Options Paused() {
    testsupport::SurvivalWorld::Options options;
    options.startEvents = false;
    return options;
  }
  Need& Energy() { return w.NeedOf(w.energy); }
  testsupport::SurvivalWorld w;
};

struct LoadCase {
  float load;
  float multiplier;
};
void PrintTo(const LoadCase& c, std::ostream* os) { *os << "load " << c.load; }

class EnergyLoad : public EnergyControllerTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(EnergyLoad, MultiplierFollowsTheCarriedLoad) {
  w.SetEvents();
  w.SetLoad(GetParam().load * 100.0f, 100.0f);
  EXPECT_FLOAT_EQ(w.energy->MultiplierKoef(), GetParam().multiplier);
}

INSTANTIATE_TEST_SUITE_P(Loads, EnergyLoad,
                         ::testing::Values(LoadCase{0.0f, 0.9f}, LoadCase{0.49f, 0.9f}, LoadCase{0.5f, 1.0f},
                                           LoadCase{1.0f, 1.0f}, LoadCase{1.1f, 1.1f}, LoadCase{2.0f, 1.25f}));

// The inventory announces its load while the save loads, before any
// subscription: the controller reads it when it subscribes.
TEST_F(EnergyControllerTest, LoadAnnouncedBeforeSetEventsIsRead) {
  w.SetLoad(150.0f, 100.0f);
  EXPECT_FLOAT_EQ(w.energy->MultiplierKoef(), 1.0f);  // not subscribed yet
  w.SetEvents();
  EXPECT_FLOAT_EQ(w.energy->MultiplierKoef(), 1.25f);
}

TEST_F(EnergyControllerTest, MinuteCountsFromTheFirstAndSleepRefillIsNotScaled) {
  w.SetEvents();
  w.SetLoad(10.0f, 100.0f);  // x0.9
  RunController::OnWalk.Invoke();
  TimeSystem::NewMinute.Invoke(33);  // the very first minute counts
  EXPECT_NEAR(Energy().CurrentValue(), 1.0f - (kRate + 0.0002f) * 0.9f, 1e-6f);
  RunController::OnIdle.Invoke();
  Energy().Set(0.5f);
  SleepHandler::OnSleep.Invoke(true);
  TimeSystem::NewMinute.Invoke(34);
  EXPECT_NEAR(Energy().CurrentValue(), 0.5f - kRate * 0.9f + 0.001f, 1e-6f);
  SleepHandler::OnSleep.Invoke(false);
  EXPECT_FLOAT_EQ(w.energy->CurrentRefillValue(), 0.0f);
  RunController::OnRun.Invoke();
  EXPECT_FLOAT_EQ(w.energy->AdditionalChangePerMinute(), -0.0005f);
}

TEST_F(EnergyControllerTest, BreaksCostAFixedAmountAndFullRecoveryFills) {
  w.SetEvents();
  w.SetLoad(200.0f, 100.0f);  // x1.25 does not touch the break cost
  BreakHandler::OnBreak.Invoke(nullptr, nullptr);
  BreakHandler::OnBreak.Invoke(nullptr, nullptr);
  EXPECT_FLOAT_EQ(Energy().CurrentValue(), 0.98f);
  SleepHandler::OnFullRecovery.Invoke();
  EXPECT_FLOAT_EQ(Energy().CurrentValue(), 1.0f);
}

struct RecoveryCase {
  const char* name;
  float energy;
  bool asleepRate;  // false: a tuning whose sleep cannot outpace the drain
  int minutes;
};
void PrintTo(const RecoveryCase& c, std::ostream* os) { *os << c.name; }

// The whole part of (1 - value) / (0.001 + (-1/2400 + 0) x 0.9) =
// (1 - value) / 0.000625, + 1 (0.4997 / 0.000625 = 799.5; 0.9999 / 0.000625 = 1599.8);
// a rate that never fills gives a day.
class EnergyRecovery : public EnergyControllerTest, public ::testing::WithParamInterface<RecoveryCase> {};

TEST_P(EnergyRecovery, MinutesOfSleepNeeded) {
  w.SetEvents();
  Energy().Set(GetParam().energy);
  if (!GetParam().asleepRate) {
    RunController::OnRun.Invoke();
    w.SetLoad(200.0f, 100.0f);  // 0.001 - (1/2400 + 0.0005) x 1.25 < 0: never fills
  }
  EXPECT_EQ(w.energy->TimeToRecovery(), GetParam().minutes);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnergyRecovery,
                         ::testing::Values(RecoveryCase{"full", 1.0f, true, 1},
                                           RecoveryCase{"half", 0.5003f, true, 800},
                                           RecoveryCase{"empty", 0.0001f, true, 1600},
                                           RecoveryCase{"neverFills", 0.5003f, false, 1440}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
