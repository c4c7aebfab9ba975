#include "world/combat/CombatActorRegistry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"
#include "world/combat/CombatActor.h"

namespace {

std::vector<std::string> Errors(const engine::LogCapture& capture) {
  std::vector<std::string> out;
  for (const engine::LogEntry& e : capture.Entries()) {
    if (e.level == engine::LogLevel::Error) out.push_back(e.message);
  }
  return out;
}

// The scene's registry and a few actors that hold data but choose no goals.
class CombatActorRegistryTest : public ::testing::Test {
 protected:
  CombatActorRegistryTest() : world({folder.Path()}) {
    world.Boot();
    registry = world.Build(R"({"name": "Creatures", "components": [{"type": "CombatActorRegistry"}]})")
                   ->GetComponent<CombatActorRegistry>();
    registry->OnChange.Listen(this, [this] { ++changes; });
  }
  CombatActor* Actor(const std::string& name, float threat) {
    auto* actor = world.Build(R"({"name": ")" + name + R"(", "components": [
        {"type": "CombatActor", "fields": {"_canUpdateGoal": false}}]})")->GetComponent<CombatActor>();
    actor->SetCombatActorData(CombatActorData{threat, 0.0f, 0.0f});
    return actor;
  }
  std::vector<std::string> Names(float threat, Comparator comparator) {
    std::vector<std::string> names;
    for (ICombatActor* a : registry->GetActorsWithThreat(threat, comparator)) names.push_back(a->GetGameObject()->Name());
    return names;
  }

  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  CombatActorRegistry* registry = nullptr;
  int changes = 0;
};

TEST_F(CombatActorRegistryTest, ThreatQueriesKeepTheGroupsTheComparatorAsksForInThreatOrder) {
  // Objects gone before the actors are made leave them their handle slots, last freed first, so
  // the identities need not follow the order the actors were made in.
  for (int i = 0; i < 7; ++i) engine::Destroy(world.Build(R"({"name": "Gone"})"));
  world.Run().Step(0.02f);
  CombatActor* rabbit = Actor("Rabbit", 1.0f);
  CombatActor* player = Actor("Player", 5.0f);
  CombatActor* fox = Actor("Fox", 5.0f);
  CombatActor* wolf = Actor("Wolf", 10.0f);
  for (CombatActor* a : {wolf, fox, player, rabbit}) registry->Register(a);
  EXPECT_EQ(changes, 4);
  // Within a group, actors come by ascending identity of their objects.
  std::vector<std::string> five = {"Player", "Fox"};
  if (ICombatActor::IdentityOf(*fox) < ICombatActor::IdentityOf(*player)) std::swap(five[0], five[1]);
  struct Case {
    Comparator comparator;
    std::vector<std::string> expected;
  };
  for (const Case& c : std::vector<Case>{
           {Comparator::Less, {"Rabbit"}},
           {Comparator::LessOrEqual, {"Rabbit", five[0], five[1]}},
           {Comparator::Equal, five},
           {Comparator::MoreOrEqual, {five[0], five[1], "Wolf"}},
           {Comparator::More, {"Wolf"}},
           {Comparator::NotEqual, {"Rabbit", "Wolf"}}}) {
    EXPECT_EQ(Names(5.0f, c.comparator), c.expected) << engine::NameOf(c.comparator);
  }
  EXPECT_THROW(registry->GetActorsWithThreat(5.0f, static_cast<Comparator>(6)), std::out_of_range);
}

TEST_F(CombatActorRegistryTest, AnActorIsAMemberOnceAndLeavesTheGroupItJoinedWhateverItsThreatSaysLater) {
  engine::LogCapture capture;
  CombatActor* wolf = Actor("Wolf", 10.0f);
  registry->Register(wolf);
  registry->Register(wolf);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(Names(10.0f, Comparator::Equal), std::vector<std::string>{"Wolf"});

  // Its data changes after it joined (a hurt wolf, say): its group stays, and unregistering
  // takes it out of that group, so no dead actor is left for the senses to find.
  wolf->SetCombatActorData(CombatActorData{3.0f, 0.0f, 0.0f});
  EXPECT_EQ(Names(10.0f, Comparator::Equal), std::vector<std::string>{"Wolf"});
  registry->Unregister(wolf);
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(registry->GetActorsWithThreat(0.0f, Comparator::NotEqual).empty());
  EXPECT_TRUE(Errors(capture).empty());

  // A second removal is refused: its threat's group was never made...
  registry->Unregister(wolf);
  ASSERT_EQ(Errors(capture).size(), 1u);
  EXPECT_EQ(Errors(capture)[0], "Can't unregister actor which is not registered. Threat 3");
  // ...or it is not in the group of its threat.
  wolf->SetCombatActorData(CombatActorData{10.0f, 0.0f, 0.0f});
  registry->Unregister(wolf);
  ASSERT_EQ(Errors(capture).size(), 2u);
  EXPECT_EQ(Errors(capture)[1], "Can't unregister actor which is not registered. Actor Wolf (CombatActor)");
  registry->Unregister(nullptr);
  EXPECT_EQ(changes, 3);
}

TEST_F(CombatActorRegistryTest, ActorsJoinWhenTheyStartAndLeaveWhenTheyDieOrGo) {
  CombatActor* wolf = Actor("Wolf", 10.0f);
  CombatActor* rabbit = Actor("Rabbit", 1.0f);
  world.Run().Step(0.02f);  // their first frame
  EXPECT_EQ(registry->Count(), 2);
  wolf->Die();
  EXPECT_FALSE(registry->IsRegistered(*wolf));
  // Pausing and resuming the game does not bring a dead actor back...
  wolf->Pause();
  wolf->Resume();
  EXPECT_FALSE(wolf->IsActive());
  EXPECT_EQ(registry->Count(), 1);
  // ...only a revival does.
  wolf->OnRevive();
  EXPECT_TRUE(wolf->IsActive());
  EXPECT_EQ(registry->Count(), 2);
  engine::Destroy(&rabbit->sceneObject());
  world.Run().Step(0.02f);
  EXPECT_EQ(Names(0.0f, Comparator::NotEqual), std::vector<std::string>{"Wolf"});
}

}  // namespace
