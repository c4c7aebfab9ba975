// Whole stretches of survival under the game clock: a day in several
// activities and temperatures against figures worked out by hand, the same
// stretch as frames or as one time skip, and a new game of the real scene
// left idle until the player dies, saved and restored on the way.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/SaveSystem.h"
#include "core/TimeSystem.h"
#include "core/sleep/SleepHandler.h"
#include "engine/runtime/Engine.h"
#include "player/needs/NeedController.h"
#include "tests/support/GameWorld.h"
#include "tests/support/SurvivalWorld.h"
#include "tests/support/TempFolder.h"

namespace {

using testsupport::SurvivalWorld;

enum class Activity { Idle, Walk, Run, Sleep };

struct DayCase {
  const char* name;
  Activity activity;
  float outside;
  float startEnergy;
  float startHealth;
  float temperature, energy, thirst, hunger, health;
};
void PrintTo(const DayCase& c, std::ostream* os) { *os << c.name; }

// 24 game hours = 1,440 minute events from a new game, carried load 0.75
// (energy multiplier 1). Thirst and hunger skip the rate in the first event
// (the first minute a controller sees), so they lose 1,439 minutes' worth;
// energy loses all 1,440; temperature changes from the second event on.
// Rates: see SurvivalWorld.
//
// idle, 18 degrees (felt = normal): temperature stays 1;
//   energy 1 - 1440/2400 = 0.4; thirst 1 - 1439/1800 = 0.200556;
//   hunger 1 - 1439/3600 = 0.600278; health untouched.
// walking: energy 1 - 1440 (1/2400 + 0.0002) = 0.112;
//   thirst 1 - 1.2 * 1439/1800 = 0.040667; hunger 1 - 1.5 * 1439/3600 = 0.400417.
// running: energy per minute 1/2400 + 0.0005 = 0.00091667, empty at minute
//   1091 (1090.9 minutes' worth), at 0 in events 1091..1440 = 350 -> 7 health;
//   thirst 2.1/1800 a minute, empty after 857.1 minutes' worth = event 859,
//   at 0 in events 859..1440 = 582 -> 29.1 health; hunger 1 - 2.4 * 1439/3600 =
//   0.040667; health 100 - 7 - 29.1 = 63.9.
// asleep from energy 0.1, health 50: energy +0.001 - 1/2400 = +0.00058333 a
//   minute -> 0.1 + 0.84 = 0.94; thirst 1 - 0.5 * 1439/1800 = 0.600278; hunger
//   1 - 0.5 * 1439/3600 = 0.800139; health +0.02 a minute -> 50 + 28.8 = 78.8.
// idle at -12 degrees (30 below normal): temperature -0.003 a minute from event
//   2: below 0.5 from event 168 (0.499), empty at event 335, at 0 in events
//   335..1440 = 1106 -> 55.3 health; hunger at x1 in events 2..167 (166) and x2
//   in 168..1440 (1273): 1 - (166 + 2546)/3600 = 0.246667; thirst and energy as
//   idle; health 44.7.
const DayCase kDayCases[] = {
    {"idle", Activity::Idle, 18.0f, 1.0f, 100.0f, 1.0f, 0.4f, 0.200556f, 0.600278f, 100.0f},
    {"walking", Activity::Walk, 18.0f, 1.0f, 100.0f, 1.0f, 0.112f, 0.040667f, 0.400417f, 100.0f},
    {"running", Activity::Run, 18.0f, 1.0f, 100.0f, 1.0f, 0.0f, 0.0f, 0.040667f, 63.9f},
    {"asleep", Activity::Sleep, 18.0f, 0.1f, 50.0f, 1.0f, 0.94f, 0.600278f, 0.800139f, 78.8f},
    {"cold", Activity::Idle, -12.0f, 1.0f, 100.0f, 0.0f, 0.4f, 0.200556f, 0.246667f, 44.7f},
};

void StartActivity(Activity activity) {
  switch (activity) {
    case Activity::Idle:
      break;
    case Activity::Walk:
      RunController::CurrentMovementType = ActivityType::Walk;
      RunController::OnWalk.Invoke();
      RunController::OnMovementTypeChanged.Invoke(ActivityType::Walk);
      break;
    case Activity::Run:
      RunController::CurrentMovementType = ActivityType::Run;
      RunController::OnRun.Invoke();
      RunController::OnMovementTypeChanged.Invoke(ActivityType::Run);
      break;
    case Activity::Sleep:
      SleepHandler::OnSleep.Invoke(true);
      break;
  }
}

class SurvivalDay : public ::testing::TestWithParam<DayCase> {
 protected:
  ~SurvivalDay() override { RunController::CurrentMovementType = ActivityType::Idle; }
};

TEST_P(SurvivalDay, MatchesTheFiguresWorkedOutByHand) {
  const DayCase& c = GetParam();
  SurvivalWorld::Options options;
  options.outsideTemperature = c.outside;
  SurvivalWorld w(options);
  w.SetLoad(30.0f, 40.0f);
  w.NeedOf(w.energy).Set(c.startEnergy);
  w.health->LoadHealth(c.startHealth);
  StartActivity(c.activity);

  w.RunMinutes(1440);

  constexpr float kTolerance = 2e-4f;
  EXPECT_NEAR(w.NeedOf(w.temperature).CurrentValue(), c.temperature, kTolerance);
  EXPECT_NEAR(w.NeedOf(w.energy).CurrentValue(), c.energy, kTolerance);
  EXPECT_NEAR(w.NeedOf(w.thirst).CurrentValue(), c.thirst, kTolerance);
  EXPECT_NEAR(w.NeedOf(w.hunger).CurrentValue(), c.hunger, kTolerance);
  EXPECT_NEAR(w.health->CurrentValue(), c.health, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Day, SurvivalDay, ::testing::ValuesIn(kDayCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Minute events are the same whether the clock runs in small frames or
// skips: four hours in the cold while running, either way.
TEST(SurvivalStretch, FramesAndOneSkipEndAlike) {
  using Needs = std::array<float, 5>;
  auto state = [](SurvivalWorld& w) {
    return Needs{w.NeedOf(w.temperature).CurrentValue(), w.NeedOf(w.energy).CurrentValue(),
                 w.NeedOf(w.thirst).CurrentValue(), w.NeedOf(w.hunger).CurrentValue(), w.health->CurrentValue()};
  };
  SurvivalWorld::Options options;
  options.outsideTemperature = -20.0f;

  Needs skipped{};
  int minutes = 0;
  {
    SurvivalWorld w(options);
    StartActivity(Activity::Run);
    const auto id = TimeSystem::NewMinute.Listen(&minutes, [&minutes](int) { ++minutes; });
    TimeSystem::Instance()->SkipTime(240);
    while (TimeSystem::Instance()->IsSkipMode()) w.world.Run().Step(1.0f / 60.0f);
    TimeSystem::NewMinute.Remove(id);
    skipped = state(w);
  }
  ASSERT_GE(minutes, 240);  // the skip's last frame may complete one more
  SurvivalWorld w(options);
  StartActivity(Activity::Run);
  w.RunMinutes(minutes, 0.25f);
  const Needs frames = state(w);
  RunController::CurrentMovementType = ActivityType::Idle;
  for (size_t i = 0; i < frames.size(); ++i) EXPECT_FLOAT_EQ(frames[i], skipped[i]) << i;
  EXPECT_LT(frames[0], 0.5f);  // the stretch did something
}

// The real game scene and data: a new game left idle loses its needs, then
// health, and the player dies; what was saved on the way comes back.
TEST(SurvivalGame, IdleNewGameStarvesFreezesAndDiesAndSavesOnTheWay) {
  testsupport::TempFolder folder;
  testsupport::GameWorld world({folder.Path()});
  world.Boot();
  world.Run().SetMaxFrameTime(1000.0f);
  world.LoadScene("SCENE_05");
  world.Run().Step(0.5f);  // the game starts 0.2 s after the scene: SetEvents
  auto controllers = engine::FindAll<NeedController>();
  ASSERT_EQ(controllers.size(), 4u);
  HealthController* health = PlayerManager::Instance()->Health();
  const float maxHealth = health->MaxValue();
  EXPECT_GT(maxHealth, 1.0f);
  EXPECT_FLOAT_EQ(health->CurrentValue(), maxHealth);

  int deaths = 0;
  const auto died = HealthController::OnDie.Listen(&deaths, [&deaths] { ++deaths; });
  // Two game hours: everything fell, nothing is empty yet, health is whole.
  for (int i = 0; i < 120; ++i) world.Run().Step(1.0f);
  for (NeedController* c : controllers) {
    EXPECT_LT(c->Value(), 1.0f) << c->sceneObject().Name();
    EXPECT_GT(c->Value(), 0.0f) << c->sceneObject().Name();
  }
  EXPECT_FLOAT_EQ(health->CurrentValue(), maxHealth);
  std::vector<float> saved;
  for (NeedController* c : controllers) saved.push_back(c->GetNeed()->CurrentValue());
  SaveSystem::Instance()->Save(false);

  // Left alone, the player dies within two game days.
  int minutes = 0;
  while (deaths == 0 && minutes < 2 * 1440) {
    world.Run().Step(1.0f);
    ++minutes;
  }
  EXPECT_EQ(deaths, 1);
  EXPECT_FLOAT_EQ(health->CurrentValue(), 0.0f);
  int empty = 0;
  for (NeedController* c : controllers) empty += c->Value() == 0.0f ? 1 : 0;
  EXPECT_GE(empty, 1);
  HealthController::OnDie.Remove(died);

  // Continuing restores the needs and the health as they were saved.
  world.Restart();
  world.Boot();
  world.LoadScene("SCENE_05");
  controllers = engine::FindAll<NeedController>();
  ASSERT_EQ(controllers.size(), saved.size());
  for (size_t i = 0; i < controllers.size(); ++i) {
    EXPECT_FLOAT_EQ(controllers[i]->GetNeed()->CurrentValue(), saved[i]) << i;
  }
  EXPECT_FLOAT_EQ(PlayerManager::Instance()->Health()->CurrentValue(), maxHealth);
}

}  // namespace
