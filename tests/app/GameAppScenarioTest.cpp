// The game's first playable stretch, run through the executable's loop in
// process on the project's data: boot, the forest scene "SCENE_05" as a new
// game, a scripted walk, a game day on the clock, a save from code, a restart
// that continues the saved game.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "core/LocalizationIDs.h"
#include "core/SaveSystem.h"
#include "core/TimeSystem.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/PlayerManager.h"
#include "player/hands/PlayerHandsView.h"
#include "player/interaction/InteractiveDoor.h"
#include "player/needs/NeedController.h"
#include "tests/support/DataSettings.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"
#include "world/persistence/CollectableResource.h"

namespace {

using app::GameApp;
using app::GameState;

// Out of the clearing: 8 s north, a turn of the view, then on and to the right.
constexpr const char* kWalk =
    "{\"t\": 0.5, \"type\": \"key_down\", \"key\": \"W\"}\n"
    "{\"t\": 8.5, \"type\": \"key_up\", \"key\": \"W\"}\n"
    "{\"t\": 9, \"type\": \"mouse_move\", \"x\": 700, \"y\": 300}\n"
    "{\"t\": 9.5, \"type\": \"key_down\", \"key\": \"W\"}\n"
    "{\"t\": 10.5, \"type\": \"key_down\", \"key\": \"D\"}\n"
    "{\"t\": 12.5, \"type\": \"key_up\", \"key\": \"D\"}\n"
    "{\"t\": 13, \"type\": \"key_up\", \"key\": \"W\"}\n";

// The frame time of the scenario's runs: a game minute is a second of play,
// so a game day is 14,400 frames.
constexpr double kFrameTime = 0.1;
constexpr long long kDay = 24 * 60;
// The player's body centre stands this high above the ground.
constexpr float kBodyCentre = 0.9f;
// How often the scenario refills the player's needs.
constexpr long long kRefillMinutes = 4 * 60;
// Coins the scenario gives as a finished task would.
constexpr int kTaskReward = 25;

struct Output {
  std::ostringstream out;
  std::ostringstream err;
};

class GameAppScenarioTest : public testing::Test {
 protected:
  GameAppScenarioTest() { std::ofstream(folder.Path() / "walk.jsonl", std::ios::binary) << kWalk; }

  app::Options Options(const std::string& run) const {
    app::Options o = testsupport::HeadlessGame(folder.Path() / run, 11, kFrameTime);
    o.internetProbe = testsupport::kUnansweredProbeUrl;
    return o;
  }

  // A new game in the forest: the walk, then a game day on the clock with
  // the needs falling; the game is saved from code at the end and the state
  // then is returned. The forest has no food, water or fire for the player
  // yet, and the cold and thirst would take him before the day is out, so
  // every few game hours he takes the rewarded refill of every need.
  GameState NewGameWalkADayAndSave(app::Options o) {
    o.newGame = true;
    o.script = folder.Path() / "walk.jsonl";
    o.minutes = kDay;
    Output io;
    GameApp game(o, io.out, io.err);
    EXPECT_TRUE(game.Start()) << io.err.str();
    long long tended = 0;
    while (game.Step()) {
      if (game.MinutesPassed() - tended >= kRefillMinutes) {
        tended = game.MinutesPassed();
        for (NeedController* need : engine::FindAll<NeedController>()) need->Refill();
      }
    }
    EXPECT_EQ(game.MinutesPassed(), kDay);
    EXPECT_NE(SaveSystem::Instance(), nullptr);
    if (SaveSystem* save = SaveSystem::Instance()) {
      EXPECT_TRUE(save->TryToAddTaskMoney(kTaskReward));
      save->Save(false);
    }
    const GameState saved = app::CaptureState();
    game.Finish();
    EXPECT_EQ(game.ExitCode(), 0) << io.err.str();
    return saved;
  }

  // A new game run by `script` (JSON Lines) at `dt` seconds a frame, writing
  // its end state to "<run>.json".
  app::Options ScriptedNewGame(const std::string& run, const std::string& script, double dt) const {
    std::ofstream(folder.Path() / (run + ".jsonl"), std::ios::binary) << script;
    app::Options o = Options(run);
    o.newGame = true;
    o.dt = dt;
    o.script = folder.Path() / (run + ".jsonl");
    o.stateOut = folder.Path() / (run + ".json");
    return o;
  }

  testsupport::TempFolder folder;
};

// How many of `item` the backpack holds.
int CountOf(const GameState& state, const std::string& item) {
  int n = 0;
  for (const app::SlotReading& slot : state.inventory) n += slot.item == item ? slot.count : 0;
  return n;
}

// The world height of the forest's ground under (x, z).
float GroundHeight(engine::Engine& engine, float x, float z) {
  engine::SceneObject* terrain = engine.FindObject("Terrain");
  if (terrain == nullptr) return NAN;
  const auto* field = terrain->GetComponent<engine::HeightFieldCollider>();
  const engine::Vec3 origin = terrain->transform().Position();
  return origin.y + field->HeightAt(x - origin.x, z - origin.z);
}

// What the continued game must have kept of the saved one.
void ExpectSameGame(const GameState& saved, const GameState& continued) {
  EXPECT_EQ(continued.scene, saved.scene);
  EXPECT_EQ(continued.day, saved.day);
  EXPECT_EQ(continued.hour, saved.hour);
  EXPECT_EQ(continued.minute, saved.minute);
  EXPECT_EQ(continued.coins, saved.coins);
  ASSERT_TRUE(saved.position && continued.position);
  EXPECT_NEAR(continued.position->x, saved.position->x, 0.02f);
  EXPECT_NEAR(continued.position->y, saved.position->y, 0.02f);
  EXPECT_NEAR(continued.position->z, saved.position->z, 0.02f);
  EXPECT_EQ(continued.alive, saved.alive);
  ASSERT_EQ(continued.health.has_value(), saved.health.has_value());
  if (saved.health) {
    EXPECT_NEAR(*continued.health, *saved.health, 1e-4f);
  }
  // The inventory reads as empty until the game has one; it is compared
  // here all the same, as are the needs.
  for (size_t i = 0; i < app::kNeedNames.size(); ++i) {
    const auto& before = saved.needs.normalised[i];
    const auto& after = continued.needs.normalised[i];
    ASSERT_EQ(after.has_value(), before.has_value()) << app::kNeedNames[i];
    if (before) {
      EXPECT_NEAR(*after, *before, 1e-3f) << app::kNeedNames[i];
    }
  }
  EXPECT_EQ(continued.inventory, saved.inventory);
  EXPECT_EQ(continued.hotbar, saved.hotbar);
  EXPECT_EQ(continued.held, saved.held);
}

TEST_F(GameAppScenarioTest, TheForestHasGroundTreesAndRocksAndANavigationMeshAroundThem) {
  app::Options o = Options("look");
  o.newGame = true;
  o.frames = 1000;
  Output io;
  GameApp game(o, io.out, io.err);
  ASSERT_TRUE(game.Start()) << io.err.str();
  while (game.GameSceneFrames() == 0) ASSERT_TRUE(game.Step()) << io.err.str();
  engine::Engine& engine = game.Engine();
  ASSERT_EQ(engine.ActiveScene().Name(), "SCENE_05");

  // The player starts at the spawn point, on the clearing's level ground.
  PlayerManager* player = PlayerManager::Instance();
  ASSERT_NE(player, nullptr);
  engine::SceneObject* spawn = engine.FindObject("Spawn Point");
  ASSERT_NE(spawn, nullptr);
  EXPECT_NEAR(player->transform().Position().x, spawn->transform().Position().x, 1e-3f);
  EXPECT_NEAR(player->transform().Position().z, spawn->transform().Position().z, 1e-3f);
  EXPECT_NEAR(spawn->transform().Position().y, GroundHeight(engine, 0, 0) + kBodyCentre, 1e-3f);
  const auto ground = engine::Physics::Raycast({engine::Vec3(0, 50, 5), engine::Vec3(0, -1, 0)}, 100,
                                               engine::PhysicsLayers::kAllLayers,
                                               engine::QueryTriggers::Ignore);
  ASSERT_TRUE(ground && ground->collider.Get());
  EXPECT_EQ(ground->collider.Get()->sceneObject().Name(), "Terrain");

  // Every tree and rock stands on the ground, none in the clearing.
  for (const char* group : {"Trees", "Rocks"}) {
    engine::SceneObject* holder = engine.FindObject(group);
    ASSERT_NE(holder, nullptr) << group;
    ASSERT_GT(holder->transform().ChildCount(), 0) << group;
    for (int i = 0; i < holder->transform().ChildCount(); ++i) {
      const engine::Vec3 at = holder->transform().GetChild(i)->Position();
      EXPECT_NEAR(at.y, GroundHeight(engine, at.x, at.z), 0.3f) << group << " at " << at.x << ", " << at.z;
      EXPECT_GT(std::hypot(at.x, at.z), 10.0f) << group << " at " << at.x << ", " << at.z;
      EXPECT_LT(std::max(std::fabs(at.x), std::fabs(at.z)), 100.0f);
    }
  }

  // The scene's load built the navigation mesh over the ground, with the
  // trunks cut out of it, and a path leads from the clearing to a far corner.
  ASSERT_NE(engine::NavMesh::Navigation(), nullptr);
  ASSERT_TRUE(engine::NavMesh::Navigation()->HasNavMesh());
  const auto start = engine::NavMesh::SamplePosition(engine::Vec3(0, GroundHeight(engine, 0, 0), 0), 1.0f,
                                                     engine::NavMesh::kAllAreas);
  ASSERT_TRUE(start);
  const engine::Vec3 far(-80, GroundHeight(engine, -80, 70), 70);
  const auto end = engine::NavMesh::SamplePosition(far, 2.0f, engine::NavMesh::kAllAreas);
  ASSERT_TRUE(end);
  engine::NavMeshPath path;
  ASSERT_TRUE(engine::NavMesh::CalculatePath(start->position, end->position, engine::NavMesh::kAllAreas, path));
  EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete);
  engine::Transform* tree = engine.FindObject("Trees")->transform().GetChild(0);
  const engine::Vec3 trunk = tree->Position();
  const auto nearTrunk = engine::NavMesh::SamplePosition(trunk, 3.0f, engine::NavMesh::kAllAreas);
  ASSERT_TRUE(nearTrunk);
  EXPECT_GT(std::hypot(nearTrunk->position.x - trunk.x, nearTrunk->position.z - trunk.z), 0.3f);
  game.Finish();
}

TEST_F(GameAppScenarioTest, TheTreesStopThePlayersWalk) {
  std::ofstream(folder.Path() / "ahead.jsonl", std::ios::binary)
      << "{\"t\": 0.2, \"type\": \"key_down\", \"key\": \"W\"}\n"
         "{\"t\": 4, \"type\": \"key_up\", \"key\": \"W\"}\n";
  app::Options o = Options("tree");
  o.newGame = true;
  o.dt = 1.0 / 60.0;
  o.script = folder.Path() / "ahead.jsonl";
  Output io;
  GameApp game(o, io.out, io.err);
  ASSERT_TRUE(game.Start()) << io.err.str();
  while (game.GameSceneFrames() == 0) ASSERT_TRUE(game.Step()) << io.err.str();
  // The player stands 4 m south of a tree, facing north towards its trunk.
  engine::Engine& engine = game.Engine();
  const engine::Vec3 trunk = engine.FindObject("Trees")->transform().GetChild(0)->Position();
  const float startZ = trunk.z - 4.0f;
  PlayerManager* player = PlayerManager::Instance();
  ASSERT_NE(player, nullptr);
  player->transform().SetPosition(
      engine::Vec3(trunk.x, GroundHeight(engine, trunk.x, startZ) + kBodyCentre + 0.05f, startZ));
  while (game.Step()) {
  }
  game.Finish();
  ASSERT_EQ(game.ExitCode(), 0) << io.err.str();
  // Nearly 4 s of walking would carry him 15 m; he stopped at the trunk
  // (its radius and his own apart) instead of passing through it.
  const engine::Vec3 at = *game.FinalState().position;
  EXPECT_GT(at.z, startZ + 2.0f);
  EXPECT_LT(at.z, trunk.z - 0.6f);
  EXPECT_NEAR(at.x, trunk.x, 0.5f);
}

TEST_F(GameAppScenarioTest, TheHotbarTakesItsToolsIntoTheHandsByKeyAndByTap) {
  // Key 1 takes the axe, a tap on the second cell the knife, key 5 (an empty
  // entry) changes nothing; the state file shows what is held.
  std::ofstream(folder.Path() / "hotbar.jsonl", std::ios::binary)
      << "{\"t\": 1, \"type\": \"key_down\", \"key\": \"Alpha1\"}\n"
         "{\"t\": 1.1, \"type\": \"key_up\", \"key\": \"Alpha1\"}\n"
         "{\"t\": 2, \"type\": \"tap\", \"widget\": \"UI/Hotbar Panel/Hotbar/Hotbar Slot 2\"}\n"
         "{\"t\": 3, \"type\": \"key_down\", \"key\": \"Alpha5\"}\n"
         "{\"t\": 3.1, \"type\": \"key_up\", \"key\": \"Alpha5\"}\n";
  app::Options o = Options("hotbar");
  o.newGame = true;
  o.dt = 0.05;
  o.script = folder.Path() / "hotbar.jsonl";
  o.stateOut = folder.Path() / "hotbar-state.json";
  Output io;
  GameApp game(o, io.out, io.err);
  ASSERT_TRUE(game.Start()) << io.err.str();
  // The new game starts with its tools on the hotbar and nothing in the hands.
  while (game.GameSceneFrames() < 10) ASSERT_TRUE(game.Step()) << io.err.str();
  GameState state = app::CaptureState();
  ASSERT_GE(state.hotbar.size(), 5u);
  ASSERT_TRUE(state.hotbar[0] && state.hotbar[1] && state.hotbar[2]);
  EXPECT_EQ(state.hotbar[0]->item, "Axe");
  EXPECT_EQ(state.hotbar[1]->item, "Knife");
  EXPECT_EQ(state.hotbar[2]->item, "Torch");
  EXPECT_FALSE(state.hotbar[4]);
  EXPECT_FALSE(state.held);

  while (game.GameSceneFrames() < 30) ASSERT_TRUE(game.Step()) << io.err.str();  // 1.5 s
  state = app::CaptureState();
  EXPECT_EQ(state.held, std::optional<std::string>("Axe"));
  while (game.Step()) {
  }
  game.Finish();
  ASSERT_EQ(game.ExitCode(), 0) << io.err.str();
  const GameState end = game.FinalState();
  EXPECT_EQ(end.held, std::optional<std::string>("Knife"));
  std::ifstream in(o.stateOut);
  const nlohmann::json file = nlohmann::json::parse(in);
  EXPECT_EQ(file["held"], "Knife");
  EXPECT_EQ(file["hotbar"][0]["item"], "Axe");
}

TEST_F(GameAppScenarioTest, ANewGameWalksLivesADaySavesAndTheNextRunContinuesIt) {
  const GameState saved = NewGameWalkADayAndSave(Options("game"));
  // A day on the clock from the first morning.
  EXPECT_EQ(saved.scene, "SCENE_05");
  EXPECT_EQ(saved.day, 1);
  EXPECT_EQ(saved.hour, 8);
  EXPECT_EQ(saved.minute, 0);
  EXPECT_EQ(saved.coins, kTaskReward);
  EXPECT_TRUE(saved.alive);
  ASSERT_TRUE(saved.health);
  EXPECT_GT(*saved.health, 0.5f);
  // Four game hours after the last refill, every need has fallen.
  for (size_t i = 0; i < app::kNeedNames.size(); ++i) {
    ASSERT_TRUE(saved.needs.normalised[i]) << app::kNeedNames[i];
    EXPECT_LT(*saved.needs.normalised[i], 0.99f) << app::kNeedNames[i];
    EXPECT_GT(*saved.needs.normalised[i], 0.0f) << app::kNeedNames[i];
  }
  // The walk took the player out of the clearing; he stands on the forest's
  // ground there.
  ASSERT_TRUE(saved.position);
  const engine::Vec3 at = *saved.position;
  EXPECT_GT(std::hypot(at.x, at.z), 15.0f) << at.x << ", " << at.z;

  // The next run continues the saved game.
  app::Options o = Options("game");
  o.dt = 1.0 / 60.0;
  Output io;
  o.frames = 1000;
  GameApp game(o, io.out, io.err);
  ASSERT_TRUE(game.Start()) << io.err.str();
  // Half a second of play: the saved game has loaded, no game minute passed.
  while (game.GameSceneFrames() < 30) ASSERT_TRUE(game.Step()) << io.err.str();
  const GameState continued = app::CaptureState();
  EXPECT_NEAR(at.y, GroundHeight(game.Engine(), at.x, at.z) + kBodyCentre, 0.1f);
  game.Finish();
  EXPECT_EQ(game.ExitCode(), 0) << io.err.str();
  ExpectSameGame(saved, continued);
}

TEST_F(GameAppScenarioTest, TheSameSeedAndScriptGiveTheSameStateFileTwice) {
  std::string texts[2];
  for (int run = 0; run < 2; ++run) {
    app::Options o = Options("run" + std::to_string(run));
    o.stateOut = folder.Path() / ("state" + std::to_string(run) + ".json");
    NewGameWalkADayAndSave(o);
    std::ifstream in(o.stateOut);
    texts[run].assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_FALSE(texts[0].empty());
  EXPECT_EQ(texts[0], texts[1]);
  const nlohmann::json state = nlohmann::json::parse(texts[0]);
  EXPECT_EQ(state["scene"], "SCENE_05");
  EXPECT_EQ(state["day"], 1);
  EXPECT_EQ(state["hour"], 8);
  EXPECT_EQ(state["coins"], kTaskReward);
  EXPECT_EQ(state["alive"], true);
  EXPECT_GT(state["needs"]["Thirst"].get<double>(), 0.0);
  EXPECT_LT(state["needs"]["Thirst"].get<double>(), 0.99);
  ASSERT_TRUE(state["position"].is_array());
  EXPECT_GT(std::hypot(state["position"][0].get<double>(), state["position"][2].get<double>()), 15.0);
}

// Along the pick-up path and into the cabin, all through the input script:
// placed on the path facing north with the view tilted down, the player walks
// up to the berry bush and stops; looking at it picks it up once the filler
// is full. Key 1 takes the axe and the hit button swings it. Placed west of
// the cabin facing its door, he walks up to it; the action button reads
// "Open" and E opens the door, and he walks on into the cabin.
constexpr const char* kPathAndCabin =
    "{\"t\": 0.5, \"type\": \"place\", \"position\": [-1.7, 0.9, 1.0], \"yaw\": 0, \"pitch\": 35}\n"
    "{\"t\": 0.6, \"type\": \"key_down\", \"key\": \"W\"}\n"
    "{\"t\": 1.45, \"type\": \"key_up\", \"key\": \"W\"}\n"
    "{\"t\": 4, \"type\": \"key_down\", \"key\": \"Alpha1\"}\n"
    "{\"t\": 4.1, \"type\": \"key_up\", \"key\": \"Alpha1\"}\n"
    "{\"t\": 4.6, \"type\": \"mouse_down\", \"button\": \"left\"}\n"
    "{\"t\": 4.7, \"type\": \"mouse_up\", \"button\": \"left\"}\n"
    "{\"t\": 6, \"type\": \"place\", \"position\": [2.0, 0.9, 0.0], \"yaw\": 90, \"pitch\": 0}\n"
    "{\"t\": 6.1, \"type\": \"key_down\", \"key\": \"W\"}\n"
    "{\"t\": 7.5, \"type\": \"key_up\", \"key\": \"W\"}\n"
    "{\"t\": 8, \"type\": \"key_down\", \"key\": \"E\"}\n"
    "{\"t\": 8.1, \"type\": \"key_up\", \"key\": \"E\"}\n"
    "{\"t\": 10, \"type\": \"key_down\", \"key\": \"W\"}\n"
    "{\"t\": 11, \"type\": \"key_up\", \"key\": \"W\"}\n";

TEST_F(GameAppScenarioTest, WalkingUpToThingsNamesTheActionAndReleasingItPerformsIt) {
  constexpr double kDt = 1.0 / 30.0;
  const app::Options o = ScriptedNewGame("path", kPathAndCabin, kDt);
  Output io;
  GameApp game(o, io.out, io.err);
  ASSERT_TRUE(game.Start()) << io.err.str();
  while (game.GameSceneFrames() == 0) ASSERT_TRUE(game.Step()) << io.err.str();
  const auto runTo = [&](double seconds) {
    while (game.GameSceneFrames() < std::llround(seconds / kDt)) {
      if (!game.Step()) return false;
    }
    return true;
  };
  int hitSignals = 0;
  struct HitCount {
    engine::Event<>::Id id;
    ~HitCount() { PlayerHandsView::OnHitSignal.Remove(id); }
  } hitCount{PlayerHandsView::OnHitSignal.Listen(&hitSignals, [&] { ++hitSignals; })};
  engine::Engine& engine = game.Engine();
  engine::SceneObject* bush = engine.FindObject("Pick-up Path/Berry Bush");
  engine::SceneObject* door = engine.FindObject("Cabin/Door");
  ASSERT_TRUE(bush && door);
  auto* berries = bush->GetComponent<CollectableResource>();
  ASSERT_NE(berries, nullptr);
  ASSERT_TRUE(runTo(0.4));
  const int before = CountOf(app::CaptureState(), "Berries");

  // Stopped before the bush: the look is on it, nothing is taken yet.
  ASSERT_TRUE(runTo(1.7));
  GameState state = app::CaptureState();
  ASSERT_TRUE(state.position);
  EXPECT_NEAR(state.position->x, -1.7f, 0.15f);
  EXPECT_GT(state.position->z, 4.0f) << state.position->z;
  ASSERT_TRUE(state.lookingAt);
  EXPECT_EQ(state.lookingAt->object, "Pick-up Path/Berry Bush");
  EXPECT_EQ(state.lookingAt->kind, "Pickup");
  EXPECT_FALSE(berries->IsCollected());
  // A look of the pick-up delay later the berries are in the backpack and
  // the bush's berries are gone from the world.
  ASSERT_TRUE(runTo(3.5));
  state = app::CaptureState();
  EXPECT_TRUE(berries->IsCollected());
  EXPECT_EQ(CountOf(state, "Berries"), before + 3);
  EXPECT_FALSE(bush->transform().Find("Model")->sceneObject().ActiveInHierarchy());
  EXPECT_FALSE(state.lookingAt);

  // The axe in the hands, one swing and its hit signal.
  ASSERT_TRUE(runTo(4.5));
  EXPECT_EQ(app::CaptureState().hands, std::optional<std::string>("Axe"));
  ASSERT_TRUE(runTo(5.8));
  EXPECT_EQ(hitSignals, 1);

  // At the door: the button names the action; E opens it.
  ASSERT_TRUE(runTo(7.9));
  state = app::CaptureState();
  ASSERT_TRUE(state.position);
  EXPECT_LT(state.position->x, 5.0f);  // the closed door stopped the walk
  EXPECT_GT(state.position->x, 4.0f);
  ASSERT_TRUE(state.lookingAt);
  EXPECT_EQ(state.lookingAt->object, "Cabin/Door/Hinge/Leaf");
  EXPECT_EQ(state.lookingAt->kind, "Container");
  EXPECT_EQ(state.lookingAt->action, Localize(LocalizationIDs::Interaction_Open));
  EXPECT_FALSE(door->GetComponent<InteractiveDoor>()->IsOpen());
  ASSERT_TRUE(runTo(8.5));
  EXPECT_TRUE(door->GetComponent<InteractiveDoor>()->IsOpen());

  // Through the open door into the cabin.
  while (game.Step()) {
  }
  game.Finish();
  ASSERT_EQ(game.ExitCode(), 0) << io.err.str();
  const GameState end = game.FinalState();
  ASSERT_TRUE(end.position);
  EXPECT_GT(end.position->x, 6.0f);
  EXPECT_LT(end.position->x, 11.0f);
  EXPECT_NEAR(end.position->z, 0.0f, 0.5f);
  EXPECT_EQ(end.hands, std::optional<std::string>("Axe"));
  const nlohmann::json file = nlohmann::json::parse(std::ifstream(o.stateOut));
  EXPECT_EQ(file["hands"], "Axe");
}

// Placed on the pick-up path north of the spawn point, the player looks down
// at the two branches lying there until the pick-up filler is full.
TEST_F(GameAppScenarioTest, LookingAtTheBranchesOnThePathPutsThemInTheBackpack) {
  const app::Options o = ScriptedNewGame(
      "pickup",
      "{\"t\": 0.5, \"type\": \"place\", \"position\": [-1.2, 0.9, 2.3], \"yaw\": 0, \"pitch\": 42}\n"
      "{\"t\": 3, \"type\": \"place\", \"position\": [-1.2, 0.9, 2.3], \"yaw\": 0, \"pitch\": 42}\n",
      1.0 / 30.0);
  Output io;
  GameApp game(o, io.out, io.err);
  ASSERT_TRUE(game.Start()) << io.err.str();
  while (game.GameSceneFrames() == 0) ASSERT_TRUE(game.Step()) << io.err.str();
  engine::Engine& engine = game.Engine();
  engine::SceneObject* branches = engine.FindObject("Pick-up Path/Branches");
  ASSERT_NE(branches, nullptr);
  auto* resource = branches->GetComponent<CollectableResource>();
  ASSERT_NE(resource, nullptr);
  // The new game's start content is in after 0.2 s; the place comes at 0.5 s.
  while (game.GameSceneFrames() < 12) ASSERT_TRUE(game.Step()) << io.err.str();
  const int before = CountOf(app::CaptureState(), "Branch");
  EXPECT_GT(before, 0);

  // Half a second after the place the look is on the branches and filling.
  while (game.GameSceneFrames() < 30) ASSERT_TRUE(game.Step()) << io.err.str();  // 1 s
  const GameState looking = app::CaptureState();
  ASSERT_TRUE(looking.lookingAt);
  EXPECT_EQ(looking.lookingAt->object, "Pick-up Path/Branches");
  EXPECT_EQ(looking.lookingAt->kind, "Pickup");
  EXPECT_EQ(CountOf(looking, "Branch"), before);
  EXPECT_FALSE(resource->IsCollected());

  while (game.Step()) {
  }
  // In the backpack and gone from the world; the look holds nothing now.
  EXPECT_TRUE(resource->IsCollected());
  EXPECT_FALSE(branches->transform().Find("Model")->sceneObject().ActiveInHierarchy());
  game.Finish();
  ASSERT_EQ(game.ExitCode(), 0) << io.err.str();
  const GameState end = game.FinalState();
  EXPECT_EQ(CountOf(end, "Branch"), before + 2);
  EXPECT_FALSE(end.lookingAt);
  const nlohmann::json file = nlohmann::json::parse(std::ifstream(o.stateOut));
  EXPECT_TRUE(file["looking_at"].is_null());
}

}  // namespace
