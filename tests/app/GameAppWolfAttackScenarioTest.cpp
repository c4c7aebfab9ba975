// The forest's wolves against an idle player, through the game executable's loop and its input
// script: the wolves appear at their routes' first waypoints shortly after the start; the
// player is placed beside the north-east wolf route, some 9 m from its first waypoint, and
// does nothing. Without a torch the wolf there comes in and bites him (his health drops, the
// state file names the wolf as his last hit); with the torch in his hands (the hotbar's third
// key) the wolf follows him at a distance, its path aimed twice the torch's 15 m away, and
// never bites.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Terrain.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "player/PlayerManager.h"
#include "tests/support/DataSettings.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"
#include "world/creatures/AnimalController.h"

namespace {

using app::GameApp;
using engine::Vec3;

constexpr double kFrame = 1.0 / 30.0;
// "Wolf Route North-East": its first two waypoints (x, ground height, z).
const Vec3 kFirst(49.0f, -1.04f, 38.0f);
const Vec3 kSecond(48.0f, -1.96f, 46.4f);

float Flat(const Vec3& a, const Vec3& b) { return engine::math::Distance(Vec3(a.x, 0, a.z), Vec3(b.x, 0, b.z)); }

struct Outcome {
  nlohmann::json state;     // the state file at the end
  float nearest = 1000.0f;  // the wolf's closest approach to the player (m, on the ground)
  float nearestAim = 1000.0f;  // the closest its path's end came to him while it followed him
  bool followed = false;
  bool attacked = false;
};

app::Options Headless(const testsupport::TempFolder& folder, double seconds) {
  app::Options o = testsupport::HeadlessGame(folder.Path() / "save", 32, kFrame);
  o.newGame = true;
  o.frames = static_cast<int>(seconds / kFrame);
  o.internetProbe = testsupport::kUnansweredProbeUrl;
  return o;
}

// Where the player stands: 7 m along the route from its first waypoint and 6 m to its west,
// off the wolf's patrol (its next leg passes about 4 m from him, out of its reach), in its view
// as it walks north; his body centre 0.95 m above the ground there.
Vec3 Spot() {
  const Vec3 along = engine::math::Normalized(Vec3(kSecond.x - kFirst.x, 0.0f, kSecond.z - kFirst.z));
  const Vec3 west(-along.z, 0.0f, along.x);
  Vec3 at = Vec3(kFirst.x, 0.0f, kFirst.z) + along * 7.0f + west * 6.0f;
  testsupport::TempFolder folder;
  std::ostringstream out, err;
  GameApp game(Headless(folder, 1.0), out, err);
  EXPECT_TRUE(game.Start()) << err.str();
  while (game.GameSceneFrames() == 0 && game.Step()) {
  }
  const engine::Terrain* ground = engine::FindFirst<engine::Terrain>();
  EXPECT_NE(ground, nullptr);
  at.y = (ground != nullptr ? ground->SampleHeight(at) : 0.0f) + 0.95f;
  game.Finish();
  return at;
}

Outcome Play(const Vec3& at, bool torch, double seconds) {
  Outcome run;
  testsupport::TempFolder folder;
  const auto script = folder.Path() / "wolf.jsonl";
  std::ofstream file(script, std::ios::binary);
  if (torch) {
    file << "{\"t\": 1, \"type\": \"key_down\", \"key\": \"Alpha3\"}\n"
         << "{\"t\": 1.2, \"type\": \"key_up\", \"key\": \"Alpha3\"}\n";
  }
  file << "{\"t\": 1.6, \"type\": \"place\", \"position\": [" << at.x << ", " << at.y << ", " << at.z
       << "], \"yaw\": 90, \"pitch\": 0}\n";
  file.close();
  app::Options o = Headless(folder, seconds);
  o.script = script;
  o.stateOut = folder.Path() / "state.json";
  std::ostringstream out, err;
  GameApp game(o, out, err);
  EXPECT_TRUE(game.Start()) << err.str();
  while (game.GameSceneFrames() < 30) {
    if (!game.Step()) break;
  }
  AnimalController* wolf = nullptr;
  for (AnimalController* animal : engine::FindAll<AnimalController>()) {
    if (animal->Config() != nullptr && animal->Config()->AnimalName == "Wolf" &&
        Flat(animal->transform().Position(), kFirst) < 3.0f) {
      wolf = animal;
    }
  }
  EXPECT_NE(wolf, nullptr) << "no wolf at the route's first waypoint";
  while (game.Step()) {
    if (wolf == nullptr) continue;
    const Vec3 player = PlayerManager::Instance()->transform().Position();
    run.nearest = std::min(run.nearest, Flat(wolf->transform().Position(), player));
    if (wolf->Goal() == AITarget::Follow) {
      run.followed = true;
      const auto* agent = wolf->GetComponent<engine::NavMeshAgent>();
      if (agent->HasPath()) run.nearestAim = std::min(run.nearestAim, Flat(agent->Destination(), player));
    }
    run.attacked = run.attacked || wolf->Goal() == AITarget::Attack;
  }
  game.Finish();
  EXPECT_EQ(game.ExitCode(), 0) << err.str();
  std::ifstream in(folder.Path() / "state.json");
  run.state = nlohmann::json::parse(in, nullptr, false);
  return run;
}

TEST(GameAppWolfAttackScenarioTest, AnIdlePlayerNearAWolfRouteIsBittenButATorchKeepsTheWolfOff) {
  const Vec3 spot = Spot();
  const Outcome bitten = Play(spot, false, 8.0);
  ASSERT_TRUE(bitten.state.is_object());
  EXPECT_TRUE(bitten.followed);
  EXPECT_TRUE(bitten.attacked);
  EXPECT_LT(bitten.nearest, 2.2f);
  EXPECT_LT(bitten.state["health"].get<double>(), 0.95);
  ASSERT_TRUE(bitten.state["last_hit"].is_object()) << bitten.state.dump();
  EXPECT_EQ(bitten.state["last_hit"]["attacker"], "Wolf");
  EXPECT_DOUBLE_EQ(bitten.state["last_hit"]["damage"].get<double>(), 12.0);
  EXPECT_GE(bitten.state["last_hit"]["count"].get<int>(), 2);
  EXPECT_DOUBLE_EQ(bitten.state["barrier"].get<double>(), 0.5);
  // The forest's populations: two wolves and four rabbits, none dead.
  ASSERT_EQ(bitten.state["spawns"].size(), 2u);
  EXPECT_EQ(bitten.state["spawns"][0]["rule"], "Wolf Spawn Rule");
  EXPECT_EQ(bitten.state["spawns"][0]["alive"], 2);
  EXPECT_EQ(bitten.state["spawns"][1]["alive"], 4);
  EXPECT_EQ(bitten.state["creatures"].size(), 6u);

  const Outcome kept = Play(spot, true, 8.0);
  ASSERT_TRUE(kept.state.is_object());
  EXPECT_EQ(kept.state["held"], "Torch");
  EXPECT_DOUBLE_EQ(kept.state["barrier"].get<double>(), 15.0);
  EXPECT_TRUE(kept.followed);
  EXPECT_FALSE(kept.attacked);
  EXPECT_GT(kept.nearestAim, 20.0f);
  EXPECT_GT(kept.nearest, 3.0f);
  EXPECT_TRUE(kept.state["last_hit"].is_null()) << kept.state.dump();
  EXPECT_DOUBLE_EQ(kept.state["health"].get<double>(), 1.0);
}

}  // namespace
