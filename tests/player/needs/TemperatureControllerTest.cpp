/*
 * Raises the clock's minute event by hand on a paused clock and compares the temperature need with
 * a change worked out per degree from normal. The fixture's world is colder than normal, so its
 * need falls; the last case builds a warmer world of its own.
 */
#include "player/needs/TemperatureController.h"

#include <gtest/gtest.h>

#include "core/TimeSystem.h"
#include "tests/support/SurvivalWorld.h"

namespace {

// The test world's temperature need: normal 18 degrees, 0.0001 a degree a
// minute; outside -2 degrees (20 below normal: -0.002 a minute).
class TemperatureControllerTest : public ::testing::Test {
 protected:
  TemperatureControllerTest() : w(Outside(-2.0f)) { TimeSystem::Instance()->Pause(); }
  // Static because it is called while w is still being constructed.
  static testsupport::SurvivalWorld::Options Outside(float degrees) {
    testsupport::SurvivalWorld::Options options;
    options.outsideTemperature = degrees;
    return options;
  }
  float Value() { return w.NeedOf(w.temperature).CurrentValue(); }
  testsupport::SurvivalWorld w;
};

TEST_F(TemperatureControllerTest, FirstMinuteChangesNothingThenPerDegreeEachMinute) {
  TimeSystem::NewMinute.Invoke(42);
  EXPECT_FLOAT_EQ(Value(), 1.0f);
  EXPECT_FLOAT_EQ(w.temperature->Temperature(), -2.0f);
  TimeSystem::NewMinute.Invoke(43);
  EXPECT_NEAR(Value(), 0.998f, 1e-6f);
  // Going from minute 43 to minute 0 lowers the number, yet it costs one minute like any other
  // step.
  TimeSystem::NewMinute.Invoke(0);  // the next hour: one minute
  EXPECT_NEAR(Value(), 0.996f, 1e-6f);
  TimeSystem::NewMinute.Invoke(1);
  EXPECT_NEAR(Value(), 0.994f, 1e-6f);
}

// Unlike a first event of 42, a first event of 0 already costs a minute: 0.5 - 0.002 = 0.498.
TEST_F(TemperatureControllerTest, FirstMinuteZeroCountsOne) {
  w.NeedOf(w.temperature).Set(0.5f);
  TimeSystem::NewMinute.Invoke(0);
  EXPECT_NEAR(Value(), 0.498f, 1e-6f);
}

TEST(TemperatureController, WarmthAboveNormalWarms) {
  testsupport::SurvivalWorld::Options options;
  options.outsideTemperature = 28.0f;  // 10 above normal
  testsupport::SurvivalWorld warm(options);
  TimeSystem::Instance()->Pause();
  // Starts at a half to leave room for a rise. Of the two events below one counts: 10 * 0.0001 =
  // 0.001.
  warm.NeedOf(warm.temperature).Set(0.5f);
  TimeSystem::NewMinute.Invoke(5);
  TimeSystem::NewMinute.Invoke(6);
  EXPECT_NEAR(warm.NeedOf(warm.temperature).CurrentValue(), 0.501f, 1e-6f);
  EXPECT_FLOAT_EQ(warm.temperature->Temperature(), 28.0f);
}

}  // namespace
