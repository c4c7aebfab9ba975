#include "core/temperature/ExternalTemperatureManager.h"

#include <gtest/gtest.h>

#include "core/TimeSystem.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

using Systems::Temperature::ExternalTemperatureManager;

TimeData At(int day, int hour) { return TimeData{static_cast<float>(day * 1440 + hour * 60)}; }

class ExternalTemperatureManagerTest : public ::testing::Test {
 protected:
  ExternalTemperatureManagerTest() : world({folder.Path()}) { world.Boot(); }

  testsupport::TempFolder folder;
  testsupport::GameWorld world;
};

// The time of day's factor is 1 at midnight and 0.5 at noon; the season's
// base is -10 on day 0 and -20 on day 50 (the end of the season); the result
// stays within -18 and -6 degrees. Keys have flat tangents, so halfway
// between two keys is their mean.
TEST_F(ExternalTemperatureManagerTest, TheTemperatureByHourAndDay) {
  engine::SceneObject* weather = world.Build(R"({"name": "Weather", "components": [
    {"type": "ExternalTemperatureManager", "fields": {
      "_hoursCurve": [[0, 1], [0.5, 0.5], [1, 1]], "_daysCurve": [[0, -10], [1, -20]],
      "_minTemperature": -18, "_maxTemperature": -6, "_maxDays": 50}}]})");
  auto* outside = weather->GetComponent<ExternalTemperatureManager>();
  struct Case {
    int day, hour;
    float degrees;
  };
  const Case cases[] = {
      {0, 0, -10.0f},  {0, 6, -7.5f},   {0, 12, -6.0f} /* -5 is above the highest */,
      {0, 18, -7.5f},  {25, 0, -15.0f}, {25, 12, -7.5f},
      {50, 0, -18.0f} /* -20 is below the lowest */, {50, 12, -10.0f},
      {120, 12, -10.0f} /* the season's curve holds its end */,
  };
  world.Run().Step(0.01f);  // its first frame subscribes it to the hours
  TimeSystem* clock = TimeSystem::Instance();
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(outside->TemperatureAt(c.hour / 24.0f, c.day), c.degrees) << c.day << " " << c.hour;
    clock->SetTimeData(At(c.day, c.hour));  // raises the hour
    EXPECT_FLOAT_EQ(outside->CurrentTemperature(), c.degrees) << c.day << " " << c.hour;
  }
}

TEST_F(ExternalTemperatureManagerTest, ItHasItsTemperatureFromItsFirstFrameAndChangesOnlyByTheHour) {
  TimeSystem* clock = TimeSystem::Instance();
  clock->SetTimeData(At(0, 12));
  engine::SceneObject* weather = world.Build(R"({"name": "Weather", "components": [
    {"type": "ExternalTemperatureManager", "fields": {
      "_hoursCurve": [[0, 2], [0.5, 1], [1, 2]], "_daysCurve": [[0, -4], [1, -4]],
      "_minTemperature": -30, "_maxTemperature": 0, "_maxDays": 50}}]})");
  auto* outside = weather->GetComponent<ExternalTemperatureManager>();
  world.Run().Step(0.01f);
  EXPECT_FLOAT_EQ(outside->CurrentTemperature(), -4.0f);
  TimeSystem::NewMinute.Invoke(30);  // minutes do not recompute it
  clock->SetTimeData(TimeData{0});  // midnight: the hour's event recomputes it
  EXPECT_FLOAT_EQ(outside->CurrentTemperature(), -8.0f);
}

TEST_F(ExternalTemperatureManagerTest, TheGameScenesNightsAreColderThanItsDaysAndTheSeasonCools) {
  world.LoadScene("SCENE_05");
  const auto* outside = engine::FindFirst<ExternalTemperatureManager>();
  ASSERT_NE(outside, nullptr);
  const float dawn = outside->TemperatureAt(5 / 24.0f, 0);
  const float afternoon = outside->TemperatureAt(15 / 24.0f, 0);
  const float lateAfternoon = outside->TemperatureAt(15 / 24.0f, 45);
  EXPECT_LT(dawn, afternoon - 3.0f);
  EXPECT_LT(lateAfternoon, afternoon - 3.0f);
  for (int day : {0, 10, 49, 200}) {
    for (int hour = 0; hour < 24; ++hour) {
      const float t = outside->TemperatureAt(hour / 24.0f, day);
      EXPECT_LE(t, 0.0f);
      EXPECT_GE(t, -30.0f);
    }
  }
}

}  // namespace
