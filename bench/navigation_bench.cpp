// Navigation costs in the 200 m x 200 m forest: building the mesh (with its
// 550 carving obstacles), path queries across it and the per-frame update of
// 30 agents.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ForestScene.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/util/Random.h"

namespace {

using namespace engine;

NavigationSettings Settings() {
  std::vector<std::string> errors;
  return NavigationSettings::LoadFile(FROSTBOUND_DATA_DIR "/navigation/settings.json", errors)
      .value();
}

// Logging is switched off first, then the navigation module is added, then the forest is built. No
// mesh exists yet after construction: each benchmark calls BuildNavMesh itself, and must do so
// before MeshPoints.
struct World {
  World() {
    Log::SetEnabled(false);
    nav = &engine.AddModule<NavigationWorld>(Settings());
    scene = forest::Build();
  }
  // Points on the mesh, away from trees and rocks.
  std::vector<Vec3> MeshPoints(int count, uint64_t seed) {
    Random random(seed);
    std::vector<Vec3> out;
    // Rejected samples are simply drawn again, so the loop ends only when enough points have
    // landed on the mesh. With no mesh to hit it would not end.
    while (static_cast<int>(out.size()) < count) {
      const float x = random.Range(-95.0f, 95.0f);
      const float z = random.Range(-95.0f, 95.0f);
      // The stored point is the mesh position found within 0.5 of the sample, not the sample
      // itself, so paths start and end on the mesh.
      if (auto hit = nav->SamplePosition(Vec3(x, scene.Height(x, z), z), 0.5f, -1)) {
        out.push_back(hit->position);
      }
    }
    return out;
  }
  // Declared before the scene so that it is destroyed after it; nav points at the module added to
  // this engine and is not owned here.
  Engine engine;
  NavigationWorld* nav = nullptr;
  forest::Scene scene;
};

// Each timed iteration is a whole build over the same scene, the first one included. The counters
// are read after the loop and describe the last mesh built.
void BM_NavMeshBuild(benchmark::State& state) {
  World w;
  for (auto _ : state) {
    if (!w.nav->BuildNavMesh(w.engine.ActiveScene(), {})) state.SkipWithError("build failed");
  }
  state.counters["tiles"] = w.nav->TileCount();
  state.counters["polygons"] = w.nav->PolygonCount();
  state.counters["obstacles"] = w.nav->ObstacleCount();
}
BENCHMARK(BM_NavMeshBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PathQuery(benchmark::State& state) {
  World w;
  w.nav->BuildNavMesh(w.engine.ActiveScene(), {});
  const std::vector<Vec3> points = w.MeshPoints(256, 11);
  NavMeshPath path;
  size_t i = 0;
  double corners = 0;
  double length = 0;
  int complete = 0;
  for (auto _ : state) {
    const Vec3& from = points[i % points.size()];
    // The indices differ by 6i + 3, which is odd, while there are 256 points, so a query never has
    // the same index at both ends. For example, i = 0 goes from point 0 to 3, and i = 1 from 1 to
    // 10.
    const Vec3& to = points[(i * 7 + 3) % points.size()];
    ++i;
    w.nav->CalculatePath(from, to, -1, path);
    corners += static_cast<double>(path.corners.size());
    length += path.Length();
    complete += path.status == NavMeshPathStatus::PathComplete ? 1 : 0;
    benchmark::DoNotOptimize(path.corners.data());
  }
  // The loop raises i once per query, so these three are averages per query; "complete" is a share
  // from 0 to 1.
  state.counters["corners"] = corners / static_cast<double>(i);
  state.counters["metres"] = length / static_cast<double>(i);
  state.counters["complete"] = static_cast<double>(complete) / static_cast<double>(i);
}
BENCHMARK(BM_PathQuery)->Unit(benchmark::kMicrosecond);

// One engine frame (1/30 s) with 30 agents walking to random destinations
// (each gets a new one when it arrives); the frame also checks the 550
// obstacles for moves.
void BM_AgentUpdate30(benchmark::State& state) {
  World w;
  w.nav->BuildNavMesh(w.engine.ActiveScene(), {});
  const std::vector<Vec3> points = w.MeshPoints(128, 23);
  std::vector<NavMeshAgent*> agents;
  for (int a = 0; a < 30; ++a) {
    SceneObject* o = SceneObject::Create("Wolf");
    // Agents start at points 0 to 29 and head for points 30 to 59. Later destinations begin at
    // index 60 and wrap after 127.
    o->transform().SetPosition(points[static_cast<size_t>(a)]);
    auto* agent = o->AddComponent<NavMeshAgent>();
    agent->SetSpeed(5);
    agent->SetDestination(points[static_cast<size_t>(a + 30)]);
    agents.push_back(agent);
  }
  ManualRunner run(w.engine);
  size_t next = 60;
  int replans = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (NavMeshAgent* agent : agents) {
      // An agent whose path is still pending is left alone, as its remaining distance does not yet
      // describe the new destination.
      if (!agent->PathPending() && agent->RemainingDistance() <= 0.01f) {
        agent->SetDestination(points[next++ % points.size()]);
        ++replans;
      }
    }
    state.ResumeTiming();
    run.Step(1.0f / 30.0f);
  }
  // Counts only destinations handed out in the loop, not the 30 initial ones.
  state.counters["newDestinations"] = replans;
}
BENCHMARK(BM_AgentUpdate30)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
