// A wolf of the forest and the player, through the game executable's loop and its input
// script: the player is placed in the forest ring and the wolf brought 8 m before him on its
// patrol, walking towards him. It sees him and follows him, stands and attacks him within its reach, follows him again
// when he is placed further off, and once hurt down to its low health it stops attacking and
// goes back to its patrol. The state file shows it all.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/PlayerManager.h"
#include "tests/support/DataSettings.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"
#include "world/creatures/AIMovementController.h"
#include "world/creatures/AnimalController.h"

namespace {

using app::GameApp;
using app::GameState;
using engine::Vec3;

constexpr double kFrame = 1.0 / 30.0;

const GameState::CreatureReading* Find(const GameState& s, const std::string& species, const Vec3& near) {
  const GameState::CreatureReading* best = nullptr;
  for (const GameState::CreatureReading& c : s.creatures) {
    if (c.species != species) continue;
    if (best == nullptr || engine::math::Distance(c.position, near) < engine::math::Distance(best->position, near)) {
      best = &c;
    }
  }
  return best;
}

TEST(GameAppCreaturesScenarioTest, AWolfSeesThePlayerFollowsAndAttacksHimAndStopsAtLowHealth) {
  testsupport::TempFolder folder;
  const auto script = folder.Path() / "wolf.jsonl";
  // In the forest ring north-west of the camp; later 8 m further south.
  std::ofstream(script, std::ios::binary)
      << "{\"t\": 0.5, \"type\": \"place\", \"position\": [-18, 0.35, 38], \"yaw\": 0, \"pitch\": 0}\n"
      << "{\"t\": 12, \"type\": \"place\", \"position\": [-18, 1.1, 30], \"yaw\": 0, \"pitch\": 0}\n";
  app::Options o = testsupport::HeadlessGame(folder.Path() / "save", 31, kFrame);
  o.newGame = true;
  o.frames = 30 * 30;
  o.script = script;
  o.internetProbe = testsupport::kUnansweredProbeUrl;
  o.stateOut = folder.Path() / "state.json";
  std::ostringstream out, err;
  GameApp game(o, out, err);
  ASSERT_TRUE(game.Start()) << err.str();
  while (game.GameSceneFrames() < 30) ASSERT_TRUE(game.Step()) << err.str();  // past the game's start
  const GameState start = app::CaptureState();
  EXPECT_EQ(start.creatures.size(), 6u);  // the spawn rules' two wolves and four rabbits
  AnimalController* wolf = nullptr;
  for (AnimalController* animal : engine::FindAll<AnimalController>()) {
    if (wolf == nullptr && animal->Config() != nullptr && animal->Config()->AnimalName == "Wolf") wolf = animal;
  }
  ASSERT_NE(wolf, nullptr);
  engine::SceneObject* wolfObject = &wolf->sceneObject();
  EXPECT_EQ(wolf->Goal(), AITarget::Patrol);
  // The wolf is brought 8 m before the player on its way to its next waypoint, so that it
  // walks towards him.
  const Vec3 player = PlayerManager::Instance()->transform().Position();
  const Vec3 next = wolf->GetComponent<engine::NavMeshAgent>()->Destination();
  Vec3 away = player - next;
  away.y = 0.0f;
  const auto spot = engine::NavMesh::SamplePosition(player + engine::math::Normalized(away) * 8.0f, 5.0f, -1);
  ASSERT_TRUE(spot.has_value());
  wolf->GetComponent<AIMovementController>()->SetPosition(spot->position);
  wolfObject->transform().LookAt(Vec3(player.x, spot->position.y, player.z));

  auto stepUntil = [&](AITarget goal, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && wolf->Goal() != goal; ++i) {
      if (!game.Step()) return false;
    }
    return wolf->Goal() == goal;
  };
  ASSERT_TRUE(stepUntil(AITarget::Follow, 1.0)) << engine::NameOf(wolf->Goal()) << " player " << player.x << ", "
      << player.y << ", " << player.z << " wolf " << wolfObject->transform().Position().x << ", "
      << wolfObject->transform().Position().y << ", " << wolfObject->transform().Position().z << " fwd "
      << wolfObject->transform().Forward().z;
  GameState seen = app::CaptureState();
  const GameState::CreatureReading* reading = Find(seen, "Wolf", wolfObject->transform().Position());
  ASSERT_NE(reading, nullptr);
  EXPECT_EQ(reading->goal, "Follow");
  EXPECT_TRUE(reading->alive);
  EXPECT_FLOAT_EQ(reading->health, 60.0f);
  // It runs up to him and attacks him within its reach.
  ASSERT_TRUE(stepUntil(AITarget::Attack, 6.0)) << engine::NameOf(wolf->Goal());
  EXPECT_LT(engine::math::Distance(wolfObject->transform().Position(), player), 2.05f);

  // Placed further off (at 12 s), he is followed again, and attacked again.
  ASSERT_TRUE(stepUntil(AITarget::Follow, 12.0)) << engine::NameOf(wolf->Goal());
  ASSERT_TRUE(stepUntil(AITarget::Attack, 6.0)) << engine::NameOf(wolf->Goal());

  // Hurt by him down to a quarter of its health: it stops attacking, back to its patrol.
  wolf->Hit(45.0f, nullptr, &PlayerManager::Instance()->sceneObject());
  EXPECT_EQ(wolf->Goal(), AITarget::Patrol);
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(game.Step()) << err.str();
  EXPECT_NE(wolf->Goal(), AITarget::Attack);
  const Vec3 wolfAt = wolfObject->transform().Position();
  game.Finish();
  ASSERT_EQ(game.ExitCode(), 0) << err.str();
  const GameState& end = game.FinalState();
  reading = Find(end, "Wolf", wolfAt);
  ASSERT_NE(reading, nullptr);
  EXPECT_FLOAT_EQ(reading->health, 15.0f);
  EXPECT_NE(reading->goal, "Attack");
  EXPECT_TRUE(reading->alive);
}

}  // namespace
