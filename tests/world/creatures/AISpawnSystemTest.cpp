// The forest's populations by their spawn rules: made 0.1 s after the game starts at their
// routes' first waypoints, booked at death for the hour they come back, brought back by the
// first time skip that ends after it (by the game clock), and the schedule's own bookkeeping
// (same-hour deaths, hour 0, negative hours, its in-memory save, a new game).
#include "world/creatures/AISpawnSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TimeSystem.h"
#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/Template.h"
#include "engine/math/Math.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "tests/world/creatures/CreatureWorld.h"
#include "world/creatures/AIRouteController.h"
#include "world/creatures/ISpawnable.h"
#include "world/creatures/Route.h"
#include "world/creatures/RouteAssigner.h"
#include "world/creatures/SpawnRule.h"

namespace {

using engine::Vec3;

constexpr const char* kCantRespawn =
    "We can't respawn all objects ready for it. There are too much alive objects on scene";

class AISpawnSystemTest : public testsupport::CreatureWorld {
 protected:
  AISpawnSystemTest() {
    rule = engine::DataLibrary::Current().FindAsset<AI::SpawnRule>("Wolf Spawn Rule");
    rule->Refill();
    clock = TimeSystem::Instance();
  }
  ~AISpawnSystemTest() override {
    if (rule != nullptr) rule->Refill();
  }

  // The floor, three wolf routes (the wolves' 0 to 2) and a spawn system keeping the wolves'
  // rule, with `count` wolves coming back `hours` after they die.
  void Scene(int count, int hours) {
    Ground();
    rule->initialCount = count;
    rule->hoursToRespawn = hours;
    const Vec3 firsts[] = {Vec3(-12, 0, 12), Vec3(12, 0, 12), Vec3(0, 0, -12)};
    std::string children, ids;
    for (int r = 0; r < 3; ++r) {
      const Vec3 a = firsts[r];
      children += std::string(r ? ", " : "") + R"({"id": "route)" + std::to_string(r) +
                  R"(", "name": "Route", "components": [{"type": "AI.Route"}], "children": [
          {"name": "Waypoint 1", "position": )" + Vec(a) + R"(}, {"name": "Waypoint 2", "position": )" +
                  Vec(a + Vec3(4, 0, 0)) + "}]}";
      ids += std::string(r ? ", " : "") + "\"route" + std::to_string(r) + "\"";
    }
    engine::SceneObject* o = world.Build(R"({"id": "holder", "name": "Creatures", "components": [
        {"type": "AI.RouteAssigner", "fields": {"_routes": [)" + ids + R"(]}}], "children": [)" + children +
                                         R"(, {"name": "Spawn System", "components": [{"type": "AI.AISpawnSystem",
        "fields": {"_spawnRules": ["Wolf Spawn Rule"], "_parentObject": "holder"}}]}]})");
    ASSERT_NE(o, nullptr);
    eventful.emplace_back(o);
    holder = &o->transform();
    spawn = AI::AISpawnSystem::Instance();
    ASSERT_NE(spawn, nullptr);
    clock->OnGameStarted();
  }
  // The scene above, the game started at hour 0 and its first spawn pass run.
  void Populate(int count, int hours) {
    Scene(count, hours);
    Frames(2);
    At(0);
    SetEvents();
    Seconds(0.2f);
  }
  // The clock at `hour` hours since the game's start, `minute` past.
  void At(int hour, int minute = 0) {
    clock->SetTimeData(TimeData{static_cast<float>((clock->StartHour() + hour) * 60 + minute)});
  }
  // A time skip of `minutes`, run to its end.
  void Skip(int minutes) {
    ASSERT_TRUE(clock->SkipTime(minutes));
    for (int i = 0; i < 30 * 5 && clock->IsSkipMode(); ++i) Frames(1);
    ASSERT_FALSE(clock->IsSkipMode());
  }
  std::vector<AnimalController*> Wolves() const {
    std::vector<AnimalController*> out;
    for (AnimalController* a : engine::FindAll<AnimalController>()) {
      if (!a->IsDead()) out.push_back(a);
    }
    return out;
  }
  int Alive() const { return spawn->AliveCount(rule->ID); }

  AI::SpawnRule* rule = nullptr;
  TimeSystem* clock = nullptr;
  AI::AISpawnSystem* spawn = nullptr;
  engine::Transform* holder = nullptr;
};

TEST_F(AISpawnSystemTest, TheRuleFillsItsPopulationAtItsRoutesFirstWaypointsShortlyAfterTheStart) {
  Scene(3, 5);
  Frames(2);
  std::vector<AI::ISpawnable*> announced;
  spawn->OnSpawn.Listen(this, [&](AI::ISpawnable* s) { announced.push_back(s); });
  SetEvents();
  EXPECT_TRUE(Wolves().empty());
  Seconds(0.05f);
  EXPECT_TRUE(Wolves().empty());
  Seconds(0.1f);
  const std::vector<AnimalController*> wolves = Wolves();
  ASSERT_EQ(wolves.size(), 3u);
  EXPECT_EQ(announced.size(), 3u);
  EXPECT_EQ(Alive(), 3);
  std::vector<bool> placed(3, false);
  const Vec3 firsts[] = {Vec3(-12, 0, 12), Vec3(12, 0, 12), Vec3(0, 0, -12)};
  for (AnimalController* wolf : wolves) {
    EXPECT_EQ(wolf->GetID().ID, rule->ID.ID);
    EXPECT_EQ(wolf->transform().Parent(), holder);
    for (int r = 0; r < 3; ++r) {
      const Vec3 at = wolf->transform().Position();
      if (engine::math::Distance(Vec3(at.x, 0, at.z), firsts[r]) < 0.3f) placed[r] = true;
    }
  }
  EXPECT_EQ(placed, (std::vector<bool>{true, true, true}));
  // Started after the game-start broadcast, they still patrol.
  Seconds(1.0f);
  for (AnimalController* wolf : wolves) EXPECT_EQ(wolf->Goal(), AITarget::Patrol);
  spawn->OnSpawn.RemoveAll(this);
}

TEST_F(AISpawnSystemTest, ADeathComesBackAfterItsHoursAtTheFirstSkipThatEndsLater) {
  Populate(3, 5);
  ASSERT_EQ(Alive(), 3);
  // One dies at hour 10: it is booked for hour 15.
  At(10, 20);
  std::vector<AI::ISpawnable*> despawned;
  spawn->OnDespawn.Listen(this, [&](AI::ISpawnable* s) { despawned.push_back(s); });
  AnimalController* victim = Wolves().front();
  victim->Body()->Hit(1000.0f, nullptr, nullptr);
  ASSERT_TRUE(victim->IsDead());
  EXPECT_EQ(despawned, std::vector<AI::ISpawnable*>{victim});
  EXPECT_EQ(Alive(), 2);
  EXPECT_EQ(rule->GetDeadAmount(), 1);
  ASSERT_EQ(rule->DeadAnimalsInfo().count(15), 1u);

  engine::LogCapture log;
  // A skip that ends in hour 14: not yet (3 - 2 + 0 - 1 = 0).
  At(13, 30);
  Skip(60);
  EXPECT_EQ(clock->GetHoursSinceStart(), 14);
  EXPECT_EQ(Alive(), 2);
  // One that ends in hour 15: the wolf comes back as its species, with no warning.
  Skip(60);
  EXPECT_EQ(clock->GetHoursSinceStart(), 15);
  EXPECT_EQ(Alive(), 3);
  EXPECT_EQ(Wolves().size(), 3u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, kCantRespawn), 0);
  // The entry stays booked, so the next pass makes nothing and says it cannot bring it back.
  Skip(30);
  EXPECT_EQ(Alive(), 3);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, kCantRespawn), 1);
  EXPECT_EQ(rule->GetDeadAmount(), 1);
  spawn->OnDespawn.RemoveAll(this);
}

TEST_F(AISpawnSystemTest, TheScheduleBooksHourZeroAsOneSameHourDeathsTogetherAndKeepsItsCopyInMemory) {
  Populate(3, 0);
  At(4);
  std::vector<AnimalController*> wolves = Wolves();
  ASSERT_EQ(wolves.size(), 3u);
  wolves[0]->Body()->Hit(1000.0f, nullptr, nullptr);
  wolves[1]->Body()->Hit(1000.0f, nullptr, nullptr);
  // Hour 0 counts as one hour; both deaths in one entry.
  ASSERT_EQ(rule->DeadAnimalsInfo().size(), 1u);
  ASSERT_EQ(rule->DeadAnimalsInfo().count(5), 1u);
  EXPECT_EQ(rule->DeadAnimalsInfo().at(5).size(), 2u);
  EXPECT_EQ(rule->GetDeadAmount(), 2);
  EXPECT_EQ(rule->GetInfoToRespawn(4).size(), 0u);
  EXPECT_EQ(rule->GetInfoToRespawn(5).size(), 2u);
  // Saved and loaded: the same, from the copy the asset holds.
  rule->Save();
  rule->Refill();
  EXPECT_EQ(rule->GetDeadAmount(), 0);
  rule->Save();
  rule->Load();
  EXPECT_EQ(rule->GetDeadAmount(), 0);
  wolves[2]->Body()->Hit(1000.0f, nullptr, nullptr);  // booked for hour 5 as well
  rule->Save();
  wolves = {};
  AI::SpawnRule::Schedule before = rule->DeadAnimalsInfo();
  rule->Load();
  EXPECT_EQ(rule->DeadAnimalsInfo(), before);
  EXPECT_EQ(rule->GetDeadAmount(), 1);
  EXPECT_EQ(rule->GetTotalAmountForHour(99), 3);
  EXPECT_TRUE(rule->RemoveDeadAnimals(5));
  EXPECT_FALSE(rule->RemoveDeadAnimals(5));
  EXPECT_EQ(rule->GetDeadAmount(), 0);
}

TEST_F(AISpawnSystemTest, NegativeHoursBookNothingSoTheDeadIsReplacedAtTheNextPass) {
  Populate(2, -1);
  ASSERT_EQ(Alive(), 2);
  engine::LogCapture log;
  Wolves().front()->Body()->Hit(1000.0f, nullptr, nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "There is negative hours to respawn AI"), 1);
  EXPECT_EQ(rule->GetDeadAmount(), 0);
  EXPECT_EQ(Alive(), 1);
  At(0, 10);
  Skip(10);
  EXPECT_EQ(Alive(), 2);
}

TEST_F(AISpawnSystemTest, MoreLivingThanTheRuleKeepsIsWarnedAboutAndATemplateWithoutACreatureIsTakenAway) {
  Populate(2, 5);
  ASSERT_EQ(Alive(), 2);
  engine::LogCapture log;
  rule->initialCount = 1;
  spawn->TimeSystemOnFinishSkipping();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "There are to many objects!!"), 1);
  EXPECT_EQ(Alive(), 2);

  // A rule whose template holds no creature: the object made of it is reported and taken away,
  // and nothing is counted.
  rule->initialCount = 3;
  const engine::Ref<engine::Template> wolf = rule->SpawnInfo._gameObject;
  rule->SpawnInfo._gameObject = engine::DataLibrary::Current().FindTemplate("MeatLoot");
  const size_t objects = engine::FindAll<engine::Transform>(true).size();
  spawn->TimeSystemOnFinishSkipping();
  Frames(1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "The spawned template 'MeatLoot' has no spawnable creature on it; it is taken away"), 1);
  EXPECT_EQ(Alive(), 2);
  EXPECT_EQ(engine::FindAll<engine::Transform>(true).size(), objects);
  rule->SpawnInfo._gameObject = wolf;
}

}  // namespace
