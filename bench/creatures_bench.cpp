// What the creatures cost a frame: thirty of the game's creatures (ten wolves and twenty rabbits
// from the game's templates) with their senses, goals, movement and animation on a real
// navigation mesh (a floor of 100 m x 100 m with rocks on it), a player's actor among them for
// the wolves to hunt and the rabbits to flee. BM_CreaturesFrame/0 is the same world without
// creatures: the difference of the two is the creatures' part (goal: under 0.3 ms for thirty).
// The counters tell how many creatures were following, hiding and patrolling at the end.
//
// Saves go to a folder under the system's temporary folder, removed at the end.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/IEventable.h"
#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/Instantiate.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/GameEngine.h"
#include "world/combat/CombatActor.h"
#include "world/combat/CombatActorRegistry.h"
#include "world/creatures/AnimalController.h"

namespace {

class CreatureField {
 public:
  explicit CreatureField(int creatures)
      : folder_{std::filesystem::temp_directory_path() / ("creatures_bench_" + std::to_string(getpid()))},
        game_(Options(folder_.path)) {
    game_.Run().SetMaxFrameTime(1000.0f);
    game_.Boot();
    auto& nav = game_.Engine().AddModule<engine::NavigationWorld>();
    engine::SceneObject* floor = engine::SceneObject::Create("Floor");
    floor->SetLayer(13);
    floor->transform().SetPosition(engine::Vec3(0.0f, -0.5f, 0.0f));
    auto* ground = floor->AddComponent<engine::BoxCollider>();
    ground->SetSize(engine::Vec3(100.0f, 1.0f, 100.0f));
    ground->SetNavigationArea(engine::Collider::kNavigationWalkable);
    for (int i = 0; i < 40; ++i) {  // rocks in the way
      engine::SceneObject* rock = engine::SceneObject::Create("Rock");
      rock->SetLayer(9);
      rock->transform().SetPosition(engine::Vec3(-45.0f + (i % 8) * 12.5f, 0.3f, -42.0f + (i / 8) * 19.0f));
      auto* s = rock->AddComponent<engine::SphereCollider>();
      s->SetRadius(1.0f);
      s->SetNavigationArea(engine::Collider::kNavigationNotWalkable);
    }
    engine::SceneObject::Create("Creatures")->AddComponent<CombatActorRegistry>();
    engine::SceneObject* player = engine::SceneObject::Create("Player");
    player->SetLayer(8);
    player->transform().SetPosition(engine::Vec3(0.0f, 0.9f, 0.0f));
    player->AddComponent<engine::CapsuleCollider>();
    auto* actor = player->AddComponent<CombatActor>();
    actor->SetCombatActorData(CombatActorData{5.0f, 0.0f, 0.0f});
    // Seven routes, as many as the species list (wolves 0 to 2, rabbits 3 to 6): loops of five
    // waypoints 8 m across.
    nlohmann::json routes = nlohmann::json::array(), ids = nlohmann::json::array();
    for (int r = 0; r < 7; ++r) {
      nlohmann::json points = nlohmann::json::array();
      const float cx = -36.0f + 12.0f * r, cz = r % 2 == 0 ? 20.0f : -20.0f;
      for (int k = 0; k < 5; ++k) {
        const float a = 6.2831853f * k / 5.0f;
        points.push_back({{"name", "Waypoint"}, {"position", {cx + 4.0f * std::cos(a), 0.0f, cz + 4.0f * std::sin(a)}}});
      }
      const std::string id = "route" + std::to_string(r);
      routes.push_back({{"id", id}, {"name", "Route"}, {"components", {{{"type", "AI.Route"}}}}, {"children", points}});
      ids.push_back(id);
    }
    engine::ObjectBuilder builder(engine::DataLibrary::Current(), "bench.json");
    builder.Add({{"name", "Routes"},
                 {"components", {{{"type", "AI.RouteAssigner"}, {"fields", {{"_routes", ids}}}}}},
                 {"children", routes}},
                nullptr);
    builder.Run();
    for (engine::SceneObject* root : builder.Roots()) game_.Engine().Awaken(*root);
    nav.BuildNavMesh(game_.Engine().ActiveScene(), {});
    const engine::DataLibrary& data = engine::DataLibrary::Current();
    for (int i = 0; i < creatures; ++i) {
      const char* kind = i % 3 == 0 ? "Wolf" : "Rabbit";
      const float a = 2.399963f * static_cast<float>(i);  // spread on a sunflower spiral
      const float r = 6.0f + 40.0f * std::sqrt((i + 0.5f) / 30.0f);
      engine::SceneObject* c = engine::Instantiate(*data.FindTemplate(kind));
      c->transform().SetPosition(engine::Vec3(std::cos(a) * r, 0.0f, std::sin(a) * r));
      c->transform().SetRotation(engine::math::Euler(0.0f, a * 57.3f, 0.0f));
    }
    game_.Run().Step(1.0f / 60.0f);
    game_.Run().Step(1.0f / 60.0f);
    for (IEventable* e : engine::FindAll<IEventable>()) e->SetEvents();
    // Two seconds in: every creature has its first goal and is under way.
    game_.Run().StepFrames(120, 1.0f / 60.0f);
  }
  ~CreatureField() {
    for (IEventable* e : engine::FindAll<IEventable>()) e->ClearEvents();
  }
  engine::ManualRunner& Run() { return game_.Run(); }

 private:
  static testsupport::GameEngine::Options Options(const std::filesystem::path& folder) {
    engine::Log::SetEnabled(false);
    testsupport::GameEngine::Options o{folder};
    o.physics = true;
    return o;
  }
  struct RemovedFolder {
    std::filesystem::path path;
    ~RemovedFolder() { std::filesystem::remove_all(path); }
  };
  RemovedFolder folder_;
  testsupport::GameEngine game_;
};

void BM_CreaturesFrame(benchmark::State& state) {
  CreatureField field(static_cast<int>(state.range(0)));
  for (auto _ : state) field.Run().Step(1.0f / 60.0f);
  int following = 0, hiding = 0, patrolling = 0;
  for (const AnimalController* a : engine::FindAll<AnimalController>()) {
    following += a->Goal() == AITarget::Follow || a->Goal() == AITarget::Attack;
    hiding += a->Goal() == AITarget::Hide;
    patrolling += a->Goal() == AITarget::Patrol;
  }
  state.counters["creatures"] = static_cast<double>(state.range(0));
  state.counters["following"] = following;
  state.counters["hiding"] = hiding;
  state.counters["patrolling"] = patrolling;
}
BENCHMARK(BM_CreaturesFrame)->Arg(0)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
