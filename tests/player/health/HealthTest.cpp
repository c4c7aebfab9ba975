/*
 * Drives a bare Health, with no scene around it, through damage, healing, pausing, refilling and
 * its silent setters, and checks both the value left and the events raised on the way. One
 * parameterised test walks a table of damage cases, and the plain tests take the other operations.
 * Each of them reads the events through a Watch subscribed to the object under test.
 */
#include "player/health/Health.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// Records what a Health raises.
struct Watch {
  // OnChange carries the share of the maximum, not points: 70 of 100 arrives as 0.7.
  std::vector<float> changes;
  int deaths = 0;
  // The listeners hold this, so a Watch must stay where it was built and Health must raise nothing
  // after it is gone.
  explicit Watch(Health& h) {
    h.OnChange.Listen(this, [this](float v) { changes.push_back(v); });
    h.OnDie.Listen(this, [this] { ++deaths; });
  }
};

struct DamageCase {
  float start;
  float damage;
  float expected;
  bool raisesChange;
  bool dies;
};
// GoogleTest picks this up by overload, so a failing case reads "20 - 500".
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.start << " - " << c.damage; }

class HealthDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(HealthDamage, ClampsAndRaisesOnlyWhenTheValueMoves) {
  const DamageCase& c = GetParam();
  Health health(100.0f);
  health.SetHealth(c.start);
  Watch watch(health);
  health.DecreaseHealth(c.damage);
  EXPECT_FLOAT_EQ(health.CurrentValue(), c.expected);
  EXPECT_EQ(watch.changes.size(), c.raisesChange ? 1u : 0u);
  if (c.raisesChange) {
    EXPECT_FLOAT_EQ(watch.changes.back(), c.expected / 100.0f);
  }
  EXPECT_EQ(watch.deaths, c.dies ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, HealthDamage,
                         ::testing::Values(DamageCase{100, 30, 70, true, false},   // plain damage
                                           DamageCase{100, 0, 100, false, false},  // nothing
                                           DamageCase{20, 20, 0, true, true},      // exactly to 0
                                           DamageCase{20, 500, 0, true, true},     // past 0, clamped
                                           DamageCase{0, 10, 0, false, false},     // dead already
                                           DamageCase{50, -80, 100, true, false}   // negative heals, clamped
                                           ));

TEST(Health, HealingRaisesEveryTimeEvenAtFull) {
  Health health(80.0f);
  Watch watch(health);
  health.IncreaseHealth(5.0f);
  EXPECT_FLOAT_EQ(health.CurrentValue(), 80.0f);
  // Unlike damage, healing that moves nothing still raises.
  ASSERT_EQ(watch.changes.size(), 1u);
  EXPECT_FLOAT_EQ(watch.changes[0], 1.0f);
  health.SetHealth(20.0f);
  health.IncreaseHealth(20.0f);
  // 20 + 20 is 40 of 80, so 0.5.
  EXPECT_FLOAT_EQ(watch.changes.back(), 0.5f);
}

TEST(Health, PauseStopsDamageAndHealingButNotTheRefill) {
  Health health(50.0f);
  health.SetHealth(10.0f);
  Watch watch(health);
  health.Pause();
  health.DecreaseHealth(5.0f);
  health.IncreaseHealth(5.0f);
  EXPECT_FLOAT_EQ(health.CurrentValue(), 10.0f);
  EXPECT_TRUE(watch.changes.empty());
  health.Refill();
  EXPECT_FLOAT_EQ(health.CurrentValue(), 50.0f);
  EXPECT_EQ(watch.changes, std::vector<float>{1.0f});
  health.Resume();
  health.DecreaseHealth(25.0f);
  EXPECT_FLOAT_EQ(health.RelativeHealth(), 0.5f);
}

TEST(Health, SettersRaiseNothingAndClearEventsDropsSubscribers) {
  Health health(10.0f);
  Watch watch(health);
  health.SetHealthMax(3.0f, 30.0f);
  // The value comes first, then the maximum: 3 of 30.
  EXPECT_FLOAT_EQ(health.RelativeHealth(), 0.1f);
  EXPECT_TRUE(watch.changes.empty());
  health.ClearEvents();
  // Taking 3 from 3 would raise a change and a death, so one hit tests both events.
  health.DecreaseHealth(3.0f);
  EXPECT_TRUE(watch.changes.empty());
  EXPECT_EQ(watch.deaths, 0);
}

}  // namespace
