/*
 * Asks the booted game's vibration system for pulses and reads what a fake haptics service
 * recorded. A request gives a pulse only if vibration is on in the settings and the minimum
 * interval since the last pulse has passed, so the tests step the world between requests. The
 * return value and the recorded pulses are checked together.
 */
#include "player/haptics/VibrateSystem.h"

#include <gtest/gtest.h>

#include "core/Settings.h"
#include "engine/services/FakeHapticsService.h"
#include "engine/services/FakeServices.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::HapticPulse;

// The booted game with fake device services; the authored minimum interval
// between pulses is 0.1 s.
class VibrateSystemTest : public ::testing::Test {
 protected:
  VibrateSystemTest() : world({folder.Path()}) {
    // The fakes go in before the boot, so the systems it starts run with them in place.
    fakes = engine::FakeServices::Install(world.Engine());
    world.Boot();
    world.Run().Step(1.0f);
    vibrate = VibrateSystem::Instance();
  }
  void SetUp() override {
    ASSERT_NE(vibrate, nullptr);
    ASSERT_NE(Settings::Instance(), nullptr);
    // Drops whatever was recorded during start-up, so each test counts from zero.
    fakes.haptics->Clear();
  }
  int Pulses() const { return static_cast<int>(fakes.haptics->Pulses().size()); }

  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  engine::FakeServices fakes;
  VibrateSystem* vibrate = nullptr;
};

TEST_F(VibrateSystemTest, LivesAmongThePersistentSystems) {
  EXPECT_EQ(vibrate->sceneObject().Name(), "Vibrate System");
}

TEST_F(VibrateSystemTest, EachKindGivesItsPulse) {
  struct Case {
    TapticTypes type;
    HapticPulse pulse;
  };
  const Case cases[] = {{TapticTypes::Light, HapticPulse::Light},
                        {TapticTypes::Medium, HapticPulse::Medium},
                        {TapticTypes::Heavy, HapticPulse::Heavy},
                        {TapticTypes::Click, HapticPulse::Selection}};
  for (const Case& c : cases) {
    fakes.haptics->Clear();
    EXPECT_TRUE(vibrate->TryToTaptic(c.type));
    ASSERT_EQ(Pulses(), 1);
    EXPECT_EQ(fakes.haptics->Pulses()[0].pulse, c.pulse);
    // Twice the minimum interval, so the next kind is not refused for coming too soon.
    world.Run().Step(0.2f);
  }
}

TEST_F(VibrateSystemTest, RequestsCloserThanTheMinimumIntervalGiveOnePulse) {
  EXPECT_TRUE(vibrate->TryToTaptic(TapticTypes::Heavy));
  world.Run().Step(0.05f);
  EXPECT_FALSE(vibrate->TryToTaptic(TapticTypes::Light));
  world.Run().Step(0.04f);
  EXPECT_FALSE(vibrate->TryToTaptic(TapticTypes::Light));
  EXPECT_EQ(Pulses(), 1);
  world.Run().Step(0.05f);  // 0.14 s after the pulse
  // The last refused request was only 0.05 s ago. That this one passes shows that the interval
  // counts from the last pulse and not from the last request.
  EXPECT_TRUE(vibrate->TryToTaptic(TapticTypes::Light));
  EXPECT_EQ(Pulses(), 2);
}

TEST_F(VibrateSystemTest, WithVibrationOffNothingPulsesAndTheIntervalClockStands) {
  EXPECT_TRUE(vibrate->TryToTaptic(TapticTypes::Light));
  // Far beyond the interval, so the refusal below can only come from the setting.
  world.Run().Step(0.5f);
  Settings::Instance()->Data.Vibrate = false;
  EXPECT_FALSE(vibrate->TryToTaptic(TapticTypes::Heavy));
  EXPECT_EQ(Pulses(), 1);
  Settings::Instance()->Data.Vibrate = true;
  world.Run().Step(0.02f);
  // The refused request did not count as a pulse.
  EXPECT_TRUE(vibrate->TryToTaptic(TapticTypes::Heavy));
  EXPECT_EQ(Pulses(), 2);
}

}  // namespace
