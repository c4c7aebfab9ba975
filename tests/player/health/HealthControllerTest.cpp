/*
 * Checks how the player's health takes damage, heals asleep, is loaded and reports what happens to
 * it. The game clock is paused and minutes are raised by hand, so healing happens only when a test
 * asks for it. Sleep, revival and refills come in as static events; changes, deaths and outside
 * damage go out the same way and are collected in the fixture's fields. Changes are published as a
 * fraction of the maximum, so 60 of 100 arrives as 0.6. Other objects can watch the same health
 * through the IHaveHealth interface.
 */
#include "player/health/HealthController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "core/TimeSystem.h"
#include "core/sleep/SleepHandler.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "inventory/items/Weapon.h"
#include "player/health/HealthView.h"
#include "progression/ui/GameOverUI.h"
#include "tests/support/SurvivalWorld.h"
#include "world/combat/CombatActor.h"

namespace {

// The player's health in the survival test world (maximum 100, +0.02 a
// minute asleep), with the needs' clock stopped so only the test changes it.
class HealthControllerTest : public ::testing::Test {
 protected:
  HealthControllerTest() {
    TimeSystem::Instance()->Pause();
    health = w.health;
    // The address of the field being filled serves as the listener's key, and the destructor
    // removes the listener by the same address.
    HealthController::OnChange.Listen(&changes, [this](float v) { changes.push_back(v); });
    HealthController::OnDie.Listen(&deaths, [this] { ++deaths; });
    HealthController::OnGettingOutsideDamage.Listen(&outside, [this] { ++outside; });
    health->OnHit.Listen(&hits, [this](const HitData& hit) { hits.push_back(hit); });
  }
  ~HealthControllerTest() override {
    // These events are static and outlive the fixture, while the listeners capture this. Left in
    // place, they would write into a destroyed fixture during the next test.
    HealthController::OnChange.RemoveAll(&changes);
    HealthController::OnDie.RemoveAll(&deaths);
    HealthController::OnGettingOutsideDamage.RemoveAll(&outside);
  }
  void Minute() { TimeSystem::NewMinute.Invoke(1); }

  testsupport::SurvivalWorld w;
  HealthController* health = nullptr;
  std::vector<float> changes;
  int deaths = 0;
  int outside = 0;
  std::vector<HitData> hits;
};

TEST_F(HealthControllerTest, StartsFullAndRepublishesChangesAndOneDeath) {
  EXPECT_FLOAT_EQ(health->CurrentValue(), 100.0f);
  health->DecreaseHealth(40.0f);
  health->DecreaseHealth(70.0f);
  health->DecreaseHealth(5.0f);  // dead already: nothing
  // 100 - 40 gives 0.6. The next 70 is more than the 60 left, so the value stops at 0. The third
  // call finds the player dead and publishes neither a change nor a second death.
  EXPECT_EQ(changes, (std::vector<float>{0.6f, 0.0f}));
  EXPECT_EQ(deaths, 1);
  EXPECT_FLOAT_EQ(health->GetNormalizedHealth(), 0.0f);
}

TEST_F(HealthControllerTest, DamageAsleepSlowsTheSleepHealingAndWakingRestoresTheRate) {
  health->LoadHealth(50.0f);
  SleepHandler::OnSleep.Invoke(true);
  Minute();
  EXPECT_FLOAT_EQ(health->CurrentValue(), 50.02f);
  // Damage taken asleep costs no health; each such call multiplies the healing rate by 0.99
  // instead.
  health->DecreaseHealth(10.0f);  // dropped: 0.02 * 0.99 a minute from now on
  health->DecreaseHealth(10.0f);  // 0.02 * 0.99 * 0.99
  EXPECT_FLOAT_EQ(health->CurrentValue(), 50.02f);
  EXPECT_FLOAT_EQ(health->CurrentSleepRefillValue(), 0.02f * 0.99f * 0.99f);
  Minute();
  // Two drops leave 0.02 x 0.9801 = 0.019602 for this minute.
  EXPECT_NEAR(health->CurrentValue(), 50.02f + 0.019602f, 1e-5f);
  health->OnFallDamage(30.0f);  // ignored asleep
  EXPECT_EQ(outside, 0);

  SleepHandler::OnSleep.Invoke(false);
  const float awake = health->CurrentValue();
  Minute();  // no healing awake
  EXPECT_FLOAT_EQ(health->CurrentValue(), awake);
  // Waking puts the rate back to its full value, so the slowdown lasts for one sleep only.
  EXPECT_FLOAT_EQ(health->CurrentSleepRefillValue(), 0.02f);
  health->OnFallDamage(30.0f);
  EXPECT_FLOAT_EQ(health->CurrentValue(), awake - 30.0f);
  EXPECT_EQ(outside, 1);
}

TEST_F(HealthControllerTest, MeleeHitLogsAndCarriesNoShotOrigin) {
  engine::LogCapture log;
  // Any scene object can stand as the attacker here: the log takes just its name, and the hit data
  // passes the object on.
  engine::SceneObject* wolf = &w.root->transform().Find("Weather")->sceneObject();
  health->Hit(12.5f, &w.player->transform(), wolf);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Hit 12.5 from Weather"));
  // A hit without a hit point or attacker is still dealt; the name in the log is then empty.
  health->Hit(1.0f, nullptr, nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Hit 1 from "));
  ASSERT_EQ(hits.size(), 2u);
  const HitData& hit = hits[0];
  EXPECT_EQ(hit.Weapon, nullptr);
  EXPECT_EQ(hit.Bullet.Get(), nullptr);
  EXPECT_EQ(hit.Attacker.Get(), wolf);
  EXPECT_EQ(hit.HitPoint.Get(), &w.player->transform());
  EXPECT_FLOAT_EQ(hit.Damage, 12.5f);
  // A melee hit has no place it was fired from, and minus infinity on all three axes marks that,
  // since a zero vector would be a real position.
  const float minusInfinity = -std::numeric_limits<float>::infinity();
  EXPECT_EQ(hit.ShotPosition.x, minusInfinity);
  EXPECT_EQ(hit.ShotPosition.y, minusInfinity);
  EXPECT_EQ(hit.ShotPosition.z, minusInfinity);
  // 100 - 12.5 - 1; the hit without an attacker counts as outside damage too.
  EXPECT_FLOAT_EQ(health->CurrentValue(), 86.5f);
  EXPECT_EQ(outside, 2);
}

TEST_F(HealthControllerTest, ShotCarriesTheWeaponAndOriginAndRaisesEvenAsleep) {
  Weapon rifle;
  rifle.Damage = 35.0f;
  SleepHandler::OnSleep.Invoke(true);
  health->OnInteraction(&rifle, engine::Vec3(1, 2, 3), nullptr, &w.player->transform(), nullptr);
  // Sleep drops the damage but not the news of it: the hit data, with the full 35, and the outside
  // damage event still go out.
  EXPECT_FLOAT_EQ(health->CurrentValue(), 100.0f);  // asleep: dropped
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].Weapon, &rifle);
  EXPECT_FLOAT_EQ(hits[0].ShotPosition.y, 2.0f);
  EXPECT_EQ(hits[0].Bullet.Get(), &w.player->transform());
  EXPECT_FLOAT_EQ(hits[0].Damage, 35.0f);
  EXPECT_EQ(outside, 1);
  SleepHandler::OnSleep.Invoke(false);
  health->OnInteraction(&rifle, engine::Vec3(0), nullptr, nullptr, nullptr);
  EXPECT_FLOAT_EQ(health->CurrentValue(), 65.0f);
}

TEST_F(HealthControllerTest, RevivalAndRefillsFillEvenWhilePaused) {
  auto* actor = w.root->GetComponentInChildren<CombatActor>();
  health->DecreaseHealth(100.0f);
  ASSERT_EQ(deaths, 1);
  // The combat actor is killed by hand, so that the revival has something to undo there as well.
  actor->Die();
  // Health is paused before the revival and again before the refill from the view, to show that
  // neither is held back by a pause.
  health->Health()->Pause();
  GameOverUI::OnRevive.Invoke();
  EXPECT_FLOAT_EQ(health->CurrentValue(), 100.0f);
  EXPECT_FALSE(actor->IsDead());  // the player's combat actor is back too
  health->Health()->Resume();
  health->DecreaseHealth(60.0f);
  health->Health()->Pause();
  HealthView::OnRVRefillHealth.Invoke();
  EXPECT_FLOAT_EQ(health->CurrentValue(), 100.0f);
  health->Health()->Resume();
  health->DecreaseHealth(60.0f);
  SleepHandler::OnFullRecovery.Invoke();
  EXPECT_FLOAT_EQ(health->CurrentValue(), 100.0f);
  EXPECT_FLOAT_EQ(changes.back(), 1.0f);
}

struct LoadCase {
  float saved;
  float expected;
  bool logged;
};
// GoogleTest finds this function by its name and argument types and uses it to describe a failing
// case by its saved value.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << "saved " << c.saved; }

// The parameter comes in through WithParamInterface because HealthControllerTest already derives
// from Test; TestWithParam would bring in a second Test base.
class HealthLoad : public HealthControllerTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(HealthLoad, KeepsTheValueAboveZeroAndWithinTheMaximum) {
  engine::LogCapture log;
  health->LoadHealth(GetParam().saved);
  EXPECT_FLOAT_EQ(health->CurrentValue(), GetParam().expected);
  // The warning is expected only when the saved value had to be changed.
  EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "saved health"), GetParam().logged);
  EXPECT_TRUE(changes.empty());  // no events
}

// Zero and negative values load as 1, so a loaded player is alive. Values over 100 are cut to 100,
// and NaN and infinity load as the full 100 too. 42 and 100 itself pass unchanged and without a
// warning.
INSTANTIATE_TEST_SUITE_P(Cases, HealthLoad,
                         ::testing::Values(LoadCase{42.0f, 42.0f, false}, LoadCase{100.0f, 100.0f, false},
                                           LoadCase{0.0f, 1.0f, true}, LoadCase{-5.0f, 1.0f, true},
                                           LoadCase{std::numeric_limits<float>::quiet_NaN(), 100.0f, true},
                                           LoadCase{std::numeric_limits<float>::infinity(), 100.0f, true},
                                           LoadCase{250.0f, 100.0f, true}));

TEST_F(HealthControllerTest, WatchersSubscribeAndUnsubscribeByTheirId) {
  IHaveHealth& watched = *health;
  int died = 0;
  std::vector<float> seen;
  // With no owner given, the returned id is what the test uses to end the subscription.
  const auto deathId = watched.SubscribeToDeathEvent(nullptr, [&died] { ++died; });
  const auto changeId =
      watched.SubscribeToHealthChangeEvent(nullptr, [&seen](float v) { seen.push_back(v); });
  health->DecreaseHealth(75.0f);
  EXPECT_EQ(seen, std::vector<float>{0.25f});
  watched.UnsubscribeToHealthChangeEvent(changeId);
  watched.UnsubscribeToDeathEvent(deathId);
  // Takes the last 25 points. The removed watchers hear nothing, while the fixture's own listener
  // still counts the death.
  health->DecreaseHealth(25.0f);
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_EQ(died, 0);
  EXPECT_EQ(deaths, 1);
}

TEST_F(HealthControllerTest, AWatchersSubscriptionsEndWithTheWatcher) {
  IHaveHealth& watched = *health;
  engine::SceneObject* watcher = engine::SceneObject::Create("Watcher");
  int died = 0;
  int changed = 0;
  watched.SubscribeToDeathEvent(watcher, [&died] { ++died; });
  watched.SubscribeToHealthChangeEvent(watcher, [&changed](float) { ++changed; });
  health->DecreaseHealth(10.0f);
  EXPECT_EQ(changed, 1);

  engine::Destroy(watcher);
  // The watcher is destroyed and a step is run before the next damage, so its subscriptions are
  // gone by then.
  w.world.Run().Step(0.01f);
  health->DecreaseHealth(10.0f);
  // 80 points are left here, so this call kills; the watcher's death callback must stay silent.
  health->DecreaseHealth(100.0f);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(died, 0);
  EXPECT_EQ(deaths, 1);  // the player's own death still goes out
}

TEST_F(HealthControllerTest, ASecondInitKeepsTheHealthAndItsWatchers) {
  int changed = 0;
  health->SubscribeToHealthChangeEvent(nullptr, [&changed](float) { ++changed; });
  health->DecreaseHealth(30.0f);
  ::Health* owned = health->Health();
  health->Init();
  // The same object must still be in place: a new one would start at full health and lose the
  // watcher subscribed above.
  EXPECT_EQ(health->Health(), owned);
  EXPECT_FLOAT_EQ(health->CurrentValue(), 70.0f);
  health->DecreaseHealth(20.0f);
  EXPECT_EQ(changed, 2);
  // Exactly two entries also show that the second Init did not subscribe the republishing twice,
  // which would list a change more than once.
  EXPECT_EQ(changes, (std::vector<float>{0.7f, 0.5f}));  // the republishing goes on too
}

TEST_F(HealthControllerTest, OnlyAFallThatTakesHealthIsOutsideDamage) {
  health->OnFallDamage(0.0f);
  // A fall that costs nothing raises neither the outside damage event nor a change.
  EXPECT_EQ(outside, 0);
  EXPECT_TRUE(changes.empty());
  health->OnFallDamage(12.0f);
  EXPECT_EQ(outside, 1);
  EXPECT_FLOAT_EQ(health->CurrentValue(), 88.0f);
}

TEST_F(HealthControllerTest, ClearEventsRemovesEverySubscription) {
  w.ClearEvents();
  health->LoadHealth(50.0f);
  SleepHandler::OnSleep.Invoke(true);
  Minute();
  GameOverUI::OnRevive.Invoke();
  // Asleep, a minute would heal to 50.02 and a revival would fill to 100. The value stays at 50,
  // so none of these events reaches the controller any more.
  EXPECT_FLOAT_EQ(health->CurrentValue(), 50.0f);
  health->DecreaseHealth(10.0f);
  // The damage above is dealt, but with the republishing removed nobody hears of it.
  EXPECT_TRUE(changes.empty());
  // The subscriptions are restored before the waking event, so that it is received and sleep does
  // not carry on past this test.
  w.SetEvents();
  SleepHandler::OnSleep.Invoke(false);
}

}  // namespace
