/*
 * Checks the stamina arithmetic on plain values, with no scene: the test passes the frame time
 * itself. Stamina falls or refills by time, while the maximum is the base value times a factor
 * that effects and the carried load change. Most of the cases concern what happens to the current
 * stamina when that maximum moves, including through zero and below it.
 */
#include "player/run/StaminaCalculations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// 100 points, 10 s of sprint from full to empty, 20 s back.
StaminaCalculations Stamina() { return StaminaCalculations(100.0f, 10.0f, 20.0f); }

// The small margin absorbs rounding: adding up dt can end just under the wanted time, which would
// otherwise run one step too many.
void Spend(StaminaCalculations& s, bool sprint, float seconds, float dt = 0.1f) {
  for (float t = 0.0f; t < seconds - 1e-4f; t += dt) s.CalculateSprint(sprint, dt);
}

TEST(StaminaCalculationsTest, SprintDrainsOverTheLossTimeAndRestRefillsOverTheRegenerationTime) {
  StaminaCalculations s = Stamina();
  EXPECT_FLOAT_EQ(s.CurrentStamina(), 100.0f);
  EXPECT_FLOAT_EQ(s.MaxStamina(), 100.0f);
  Spend(s, true, 5.0f);
  // Sprinting costs 10 points a second, so 5 s leave 50; rest returns 5 a second, so the next 5 s
  // make it 75.
  EXPECT_NEAR(s.CurrentStamina(), 50.0f, 0.01f);
  Spend(s, false, 5.0f);
  EXPECT_NEAR(s.CurrentStamina(), 75.0f, 0.01f);
  Spend(s, false, 60.0f);
  EXPECT_FLOAT_EQ(s.CurrentStamina(), 100.0f);  // never above the maximum
}

TEST(StaminaCalculationsTest, TheLastSprintingFrameMayDipBelowZeroAndThenItRefills) {
  StaminaCalculations s = Stamina();
  Spend(s, true, 9.9f, 0.3f);  // 33 frames of 3 points: 1 left
  EXPECT_NEAR(s.CurrentStamina(), 1.0f, 0.01f);
  s.CalculateSprint(true, 0.3f);
  EXPECT_NEAR(s.CurrentStamina(), -2.0f, 0.01f);
  // At or below zero, sprinting refills instead.
  s.CalculateSprint(true, 0.3f);
  // Refilling gives 100 / 20 * 0.3 = 1.5 points a step, from -2 to -0.5. The debt is paid back,
  // not cut to zero.
  EXPECT_NEAR(s.CurrentStamina(), -0.5f, 0.01f);
}

TEST(StaminaCalculationsTest, ChangingTheFactorKeepsTheShareOfTheMaximum) {
  StaminaCalculations s = Stamina();
  Spend(s, true, 5.0f);
  // The argument is added to the factor, not put in its place: 1 + 1 = 2, and later 2 - 1.5 = 0.5.
  s.ChangeStaminaKoefficient(1.0f);  // doubles the maximum
  EXPECT_FLOAT_EQ(s.Koefficient(), 2.0f);
  EXPECT_FLOAT_EQ(s.MaxStamina(), 200.0f);
  EXPECT_NEAR(s.CurrentStamina(), 100.0f, 0.02f);
  s.ChangeStaminaKoefficient(-1.5f);
  EXPECT_NEAR(s.CurrentStamina() / s.MaxStamina(), 0.5f, 0.001f);
}

TEST(StaminaCalculationsTest, RescalingFromNoMaximumKeepsTheStamina) {
  StaminaCalculations s = Stamina();
  Spend(s, true, 2.0f);
  s.ChangeStaminaKoefficient(-1.0f);  // the maximum is 0 now
  EXPECT_FLOAT_EQ(s.MaxStamina(), 0.0f);
  const float kept = s.CurrentStamina();
  // A share of a zero maximum would be a division by zero, so on the way back up the stamina stays
  // as it is.
  s.ChangeStaminaKoefficient(1.0f);
  EXPECT_FLOAT_EQ(s.CurrentStamina(), kept);
  EXPECT_FLOAT_EQ(s.MaxStamina(), 100.0f);
}

TEST(StaminaCalculationsTest, AMaximumBelowZeroKeepsNoShareAndLeavesNoStaminaAboveIt) {
  StaminaCalculations s = Stamina();
  Spend(s, true, 5.0f);               // 50 of 100
  s.ChangeStaminaKoefficient(-1.5f);  // effects push the maximum to -50
  EXPECT_FLOAT_EQ(s.MaxStamina(), -50.0f);
  EXPECT_LE(s.CurrentStamina(), 0.0f);
  EXPECT_FALSE(std::isnan(s.CurrentStamina()));
  const float low = s.CurrentStamina();
  s.ChangeStaminaKoefficient(1.5f);  // reverted: no sign flip from the negative maximum
  EXPECT_FLOAT_EQ(s.MaxStamina(), 100.0f);
  EXPECT_FLOAT_EQ(s.CurrentStamina(), low);
  EXPECT_LE(s.CurrentStamina(), s.MaxStamina());
  // Shrinking a positive maximum never leaves more stamina than it.
  Spend(s, false, 60.0f);
  // After the long rest the stamina is at 100; the factor drops to 0.5 and the stamina follows the
  // maximum down to 50.
  s.ChangeStaminaKoefficient(-0.5f);
  EXPECT_FLOAT_EQ(s.CurrentStamina(), 50.0f);
}

TEST(StaminaCalculationsTest, EachDisableNeedsItsOwnEnable) {
  StaminaCalculations s = Stamina();
  s.DisableStamina();
  s.DisableStamina();
  EXPECT_TRUE(s.DisabledStamina());
  EXPECT_FLOAT_EQ(s.MaxStamina(), 0.0f);
  s.EnableStamina();
  EXPECT_TRUE(s.DisabledStamina());
  s.EnableStamina();
  EXPECT_FALSE(s.DisabledStamina());
  EXPECT_FLOAT_EQ(s.MaxStamina(), 100.0f);
  // If the extra call were counted, the next disable would merely cancel it and stamina would stay
  // on.
  s.EnableStamina();  // one too many changes nothing
  s.DisableStamina();
  EXPECT_TRUE(s.DisabledStamina());
}

TEST(StaminaCalculationsTest, TheCarriedLoadScalesTheMaximumInBands) {
  struct Case {
    float load, factor;
  };
  // The values sit on the edges: 0.5 and 1.0 both belong to the full band, and 1.25 still gives
  // half.
  const Case cases[] = {{0.0f, 1.5f},  {0.49f, 1.5f}, {0.5f, 1.0f}, {1.0f, 1.0f},
                        {1.1f, 0.5f}, {1.25f, 0.5f}, {1.3f, 0.0f}};
  for (const Case& c : cases) {
    StaminaCalculations s = Stamina();
    s.UpdateWeightKoefficient(c.load);
    EXPECT_FLOAT_EQ(s.MaxStamina(), 100.0f * c.factor) << "load " << c.load;
  }
}

}  // namespace
