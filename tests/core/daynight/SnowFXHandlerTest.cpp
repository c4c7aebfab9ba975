/*
 * Checks how a schedule of hours chooses between three snow effects. The tests connect the handler
 * with SetEvents and then mostly raise the clock's static hour and day events by hand, without
 * moving the clock. The chosen effect changes at once, while its particles follow after a delay,
 * so the tests let frames run before they look at emission.
 */
#include "core/daynight/SnowFXHandler.h"

#include <gtest/gtest.h>

#include "core/TimeSystem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

class SnowFXHandlerTest : public ::testing::Test {
 protected:
  // Has to equal _timeToUpdate in the JSON below, since the waits are measured by it.
  static constexpr float kDelay = 0.5f;

  SnowFXHandlerTest() : world({folder.Path()}) {
    world.Boot();
    // No effect plays on awake, so emission seen in a test was started by the handler. The ids in
    // _snowFx stand in the order low, middle, high.
    root = world.Build(R"({"name": "Snow", "components": [
      {"type": "SnowFXHandler", "fields": {"_snowFx": ["low", "middle", "high"], "_timeToUpdate": 0.5,
        "_snowSettings": [{"Type": "Low", "Hour": 2}, {"Type": "High", "Hour": 9},
                          {"Type": "Middle", "Hour": 23}]}}],
     "children": [
      {"id": "low", "name": "Low", "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": false}}]},
      {"id": "middle", "name": "Middle", "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": false}}]},
      {"id": "high", "name": "High", "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": false}}]}]})");
    snow = root->GetComponent<SnowFXHandler>();
    low = root->FindChild("Low")->GetComponent<engine::ParticleSystem>();
    middle = root->FindChild("Middle")->GetComponent<engine::ParticleSystem>();
    high = root->FindChild("High")->GetComponent<engine::ParticleSystem>();
  }
  // The clock's events are static and outlive the fixture, so the handler is disconnected here,
  // before world is destroyed as a member.
  ~SnowFXHandlerTest() override { snow->ClearEvents(); }

  void Wait(float seconds) {
    // Advances in steps of 0.05 s and may overshoot slightly; a wait of kDelay + 0.1 runs at least
    // 12 steps, past the 0.5 s delay.
    for (float t = 0; t < seconds; t += 0.05f) world.Run().Step(0.05f);
  }

  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  engine::SceneObject* root = nullptr;
  SnowFXHandler* snow = nullptr;
  engine::ParticleSystem *low = nullptr, *middle = nullptr, *high = nullptr;
};

TEST_F(SnowFXHandlerTest, ItStartsAtTheFirstHourAfterItsEventsWithTheFirstSettingAtOrAfterIt) {
  TimeSystem::Instance()->SetTimeData(TimeData{5 * 60});
  snow->SetEvents();
  Wait(kDelay + 0.1f);
  EXPECT_FALSE(snow->IsInitialized());
  EXPECT_EQ(snow->CurrentSnowFx(), nullptr);
  EXPECT_FALSE(low->IsEmitting() || middle->IsEmitting() || high->IsEmitting()) << "no snow before the hour";
  // Of the hours 2, 9 and 23, the first that is not before 6 is 9, which is High.
  TimeSystem::NewHour.Invoke(6);
  EXPECT_TRUE(snow->IsInitialized());
  EXPECT_EQ(snow->CurrentSnowFx(), high);
  EXPECT_FALSE(high->IsEmitting()) << "only after the change delay";
  Wait(kDelay + 0.1f);
  EXPECT_TRUE(high->IsEmitting());
  EXPECT_FALSE(low->IsEmitting());
  EXPECT_FALSE(middle->IsEmitting());
}

TEST_F(SnowFXHandlerTest, AListedHourSwitchesTheEffectAndOtherHoursKeepIt) {
  snow->SetEvents();
  // Hour 5 also starts High, the setting at 9.
  TimeSystem::NewHour.Invoke(5);
  Wait(kDelay + 0.1f);
  TimeSystem::NewHour.Invoke(6);  // nothing listed
  Wait(kDelay + 0.1f);
  EXPECT_TRUE(high->IsEmitting());
  TimeSystem::NewHour.Invoke(23);
  EXPECT_EQ(snow->CurrentSnowFx(), middle);
  Wait(kDelay + 0.1f);
  EXPECT_FALSE(high->IsEmitting());
  EXPECT_TRUE(middle->IsEmitting());
  // The same kind listed again keeps snowing.
  TimeSystem::NewHour.Invoke(23);
  Wait(kDelay + 0.1f);
  EXPECT_TRUE(middle->IsEmitting());
}

TEST_F(SnowFXHandlerTest, AFirstHourLaterThanEveryListedOneStartsNothingUntilOneIsListed) {
  // Settings at 2, 9 and 23; one day on they are at 3, 10 and 0.
  snow->SetEvents();
  TimeSystem::NewDay.Invoke(1);
  // After the shift 11 is later than 3, 10 and 0, so the handler counts as initialized but has no
  // effect yet.
  TimeSystem::NewHour.Invoke(11);
  EXPECT_TRUE(snow->IsInitialized());
  EXPECT_EQ(snow->CurrentSnowFx(), nullptr);
  // Once initialized, a setting is taken when its own hour comes; 0 is now Middle's.
  TimeSystem::NewHour.Invoke(0);
  EXPECT_EQ(snow->CurrentSnowFx(), middle);
}

TEST_F(SnowFXHandlerTest, EveryNewDayMovesTheScheduleOneHourLater) {
  snow->SetEvents();
  TimeSystem::NewHour.Invoke(8);  // starts High, listed at 9
  // High has to be running first, so that the later change to Middle proves something.
  ASSERT_EQ(snow->CurrentSnowFx(), high);
  TimeSystem::NewDay.Invoke(1);
  const auto& s = snow->Settings();
  EXPECT_EQ(s[0].Hour, 3);
  EXPECT_EQ(s[1].Hour, 10);
  EXPECT_EQ(s[2].Hour, 0);  // 23 wraps round to midnight
  TimeSystem::NewHour.Invoke(0);
  EXPECT_EQ(snow->CurrentSnowFx(), middle);
  // 9 was High's hour before the shift, so a handler still using the old schedule would switch
  // back here.
  TimeSystem::NewHour.Invoke(9);  // no longer listed
  EXPECT_EQ(snow->CurrentSnowFx(), middle);
}

TEST_F(SnowFXHandlerTest, ClearedEventsHearNoMore) {
  snow->SetEvents();
  snow->ClearEvents();
  TimeSystem::NewDay.Invoke(1);
  // Had the day been heard, this hour would be 3.
  EXPECT_EQ(snow->Settings()[0].Hour, 2);
}

}  // namespace
