/*
 * Applies need effects to the test world's player, checks the number each one moves, then reverts
 * it and checks that the old number is back. ApplyRevert carries the shared steps: author the
 * effect from JSON, sample, Apply, sample, Revert, sample. The second test runs the steps by hand,
 * because there flags matter as much as numbers.
 */
#include "player/needs/Effects.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "player/movement/RigidbodyFirstPersonController.h"
#include "tests/support/FieldReading.h"
#include "tests/support/SurvivalWorld.h"

namespace {

using namespace Systems::Needs;

// Each kind, authored through its fields, applied and reverted on the test
// world's player.
class EffectsTest : public ::testing::Test {
 protected:
  // The watched value comes as a function so that it is read afresh after each step. The last
  // argument is the absolute reading after Apply, not the change: a koefficient of 1 with -0.3
  // added reads 0.7.
  template <class E>
  void ApplyRevert(const std::string& fields, const std::function<float()>& watched, float applied) {
    E effect;
    ASSERT_TRUE(reading.Read(effect, fields).empty()) << fields;
    const float before = watched();
    effect.Apply(*w.player);
    EXPECT_FLOAT_EQ(watched(), applied) << fields;
    effect.Revert(*w.player);
    EXPECT_FLOAT_EQ(watched(), before) << fields;
  }
  testsupport::SurvivalWorld w;
  testsupport::FieldReading reading;
};

TEST_F(EffectsTest, EachKindRevertsExactlyWhatItApplied) {
  auto& stamina = w.run->Stamina();
  ApplyRevert<RunChanger>(R"({"_staminaKoefficient": -0.3})", [&] { return stamina.Koefficient(); }, 0.7f);
  ApplyRevert<LookRotationChanger>(R"({"_changeLookSmoothKoefficientValue": -0.4})",
                                   [&] { return w.player->Controller()->Look.AdditionalSmoothKoefficient(); },
                                   0.6f);
  ApplyRevert<SpeedChanger>(R"({"_speedKoefficient": 0.25})",
                            [&] { return w.player->Controller()->AdditionalMoveSpeedKoefficient(); }, 1.25f);
  // Fixes the maximum at 40 beforehand, so the added 10 must read 50.
  w.SetLoad(20.0f, 40.0f);
  ApplyRevert<WeightChanger>(R"({"_weightChangeValue": 10})",
                             [&] { return w.player->Inventory()->Weight()->MaxWeight(); }, 50.0f);
}

TEST_F(EffectsTest, RunDisablingSwitchesStaminaOffAndOnAndShootingIsUntouched) {
  RunChanger exhausted;
  ASSERT_TRUE(reading.Read(exhausted, R"({"_staminaKoefficient": 0.5, "_isRunDisable": true})").empty());
  exhausted.Apply(*w.player);
  EXPECT_TRUE(w.run->Stamina().DisabledStamina());
  // The authored 0.5 is not added while running is disabled, otherwise this would read 1.5.
  EXPECT_FLOAT_EQ(w.run->Stamina().Koefficient(), 1.0f);
  exhausted.Revert(*w.player);
  EXPECT_FALSE(w.run->Stamina().DisabledStamina());

  ShootChanger numb;
  ASSERT_TRUE(reading.Read(numb, R"({"_isShootDisable": true})").empty());
  numb.Apply(*w.player);
  numb.Revert(*w.player);
  // The flag is authored data, so Revert leaves it set.
  EXPECT_TRUE(numb.IsShootDisable());
}

}  // namespace
