// What the species data must hold together, and the game's own species.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/data/DataLibrary.h"
#include "tests/support/FieldReading.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"
#include "world/combat/CombatActorConfig.h"
#include "world/creatures/AnimalConfig.h"
#include "world/creatures/RouteAssignSettings.h"

namespace {

// Reads fields as the data library does, templates included.
class Reading : public testsupport::FieldReading {
 public:
  // Asks whichever library is current at the moment of the call; the reader keeps no library of
  // its own.
  engine::Template* FindTemplate(std::string_view name) override {
    return engine::DataLibrary::Current().FindTemplate(name);
  }
};

// True if at least one message contains the part as a case-sensitive substring. An empty list
// gives false, so a true result also proves that the read reported something.
bool Mentions(const std::vector<std::string>& errors, const std::string& part) {
  for (const std::string& e : errors) {
    if (e.find(part) != std::string::npos) return true;
  }
  return false;
}

class CreatureDataTest : public ::testing::Test {
 protected:
  CreatureDataTest() : world({folder.Path()}) {}
  // Members are built in declaration order and destroyed in reverse: the folder must stay above
  // the world, whose constructor takes its path.
  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  Reading reading;
};

TEST_F(CreatureDataTest, SpeciesWithoutFiniteThreatsOrWithoutTheNeededPartsAreRefused) {
  AnimalConfig good;
  EXPECT_TRUE(reading.Read(good, R"({"Name": "Wolf", "Prefab": "Wolf",
      "CombatActorData": {"Threat": 10, "AttackUntilLowHealth": 0.25, "AttackRange": 2}})").empty());

  // Beyond what a float holds.
  AnimalConfig infinite;
  // Differs from the accepted wolf above in its threat alone, so the error can be put down to that
  // value: 1e39 is past the float maximum of about 3.4e38.
  const auto errors = reading.Read(infinite, R"({"Name": "Wolf", "Prefab": "Wolf",
      "CombatActorData": {"Threat": 1e39, "AttackUntilLowHealth": 0.25, "AttackRange": 2}})");
  EXPECT_TRUE(Mentions(errors, "Threat")) << testing::PrintToString(errors);

  // A rock is no creature: none of the parts a creature needs.
  AnimalConfig rock;
  const auto missing = reading.Read(rock, R"({"Name": "Rock", "Prefab": "Rock"})");
  for (const char* part : {"AnimalController", "CombatActor", "AIMovementController", "NavMeshAgent",
                           "ComplexHittableCollider"}) {
    // EXPECT lets the loop go on after a failure, so one run names every part that went
    // unreported.
    EXPECT_TRUE(Mentions(missing, part)) << part << ": " << testing::PrintToString(missing);
  }
  AnimalConfig none;
  EXPECT_TRUE(Mentions(reading.Read(none, R"({"Name": "Nobody"})"), "Prefab"));

  CombatActorConfig actor;
  EXPECT_TRUE(Mentions(reading.Read(actor, R"({"Data": {"Threat": -1e39}})"), "Threat"));
  // Made in code, a threat that is no number is reported at its field.
  actor.Data.Threat = std::numeric_limits<float>::quiet_NaN();
  // A fresh reader holds no messages from the reads above, so the one found must come from this
  // direct OnFieldsSet call.
  Reading check;
  actor.OnFieldsSet(check);
  EXPECT_TRUE(Mentions(check.Errors(), "Data.Threat")) << testing::PrintToString(check.Errors());
  AI::RouteAssignSettingsSO routes;
  // The index counts from zero: route 0 at [0] is valid, and -1 at [1] is the entry to be named.
  EXPECT_TRUE(Mentions(reading.Read(routes, R"({"Settings": {"AvailableRoutes": [0, -1]}})"),
                       "AvailableRoutes[1]"));
}

TEST_F(CreatureDataTest, TheForestHasAPredatorThatHuntsThePlayerAndPreyThatFleesHim) {
  const engine::DataLibrary& data = engine::DataLibrary::Current();
  const auto* wolf = data.FindAsset<AnimalConfig>("Wolf Config");
  const auto* rabbit = data.FindAsset<AnimalConfig>("Rabbit Config");
  const auto* player = data.FindAsset<CombatActorConfig>("Player Combat Actor");
  // ASSERT ends the test here on a missing asset, before the pointers are dereferenced below.
  ASSERT_NE(wolf, nullptr);
  ASSERT_NE(rabbit, nullptr);
  ASSERT_NE(player, nullptr);
  // Strict on both sides, because a creature treats an actor of equal threat as neither danger nor
  // victim.
  EXPECT_GT(wolf->CombatActorData.Threat, player->Data.Threat);
  EXPECT_LT(rabbit->CombatActorData.Threat, player->Data.Threat);
  EXPECT_EQ(wolf->AnimalName, "Wolf");
  EXPECT_EQ(rabbit->AnimalName, "Rabbit");
  EXPECT_FALSE(wolf->DeathSettings.LootSettingsList.empty());
  EXPECT_FALSE(rabbit->DeathSettings.LootSettingsList.empty());
}

}  // namespace
