// Physics costs in the 200 m x 200 m forest: rays (the look ray, the shot
// ray, a downward ground probe) and one physics step with the player's
// capsule walking and 20 dynamic bodies falling, tumbling and settling; and 600 bodies taken
// out of the world and put back.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ForestScene.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "engine/util/Random.h"

namespace {

using namespace engine;

struct World {
  World() {
    Log::SetEnabled(false);
    std::vector<std::string> errors;
    physics = &engine.AddModule<PhysicsWorld>(
        PhysicsSettings::LoadFile(FROSTBOUND_DATA_DIR "/physics/settings.json", errors).value(),
        PhysicsLayers::LoadFile(FROSTBOUND_DATA_DIR "/physics/layers.json", errors).value());
    scene = forest::Build();
    physics->Step(0.02f);
  }
  Engine engine;
  PhysicsWorld* physics = nullptr;
  forest::Scene scene;
};

// Rays of `length` from eye height at random places in random horizontal
// directions (or straight down), as the game casts them.
void RunRays(benchmark::State& state, float length, bool down) {
  World w;
  Random random(5);
  std::vector<Ray> rays;
  for (int i = 0; i < 1024; ++i) {
    const float x = random.Range(-95.0f, 95.0f);
    const float z = random.Range(-95.0f, 95.0f);
    const float a = random.Range(0.0f, 2.0f * math::kPi);
    const Vec3 dir = down ? Vec3(0, -1, 0) : Vec3(std::cos(a), -0.05f, std::sin(a));
    rays.push_back(Ray{Vec3(x, w.scene.Height(x, z) + 1.6f, z), dir});
  }
  size_t i = 0;
  int hits = 0;
  for (auto _ : state) {
    auto hit = w.physics->Raycast(rays[i++ % rays.size()], length, -1, QueryTriggers::Ignore);
    hits += hit ? 1 : 0;
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hitRate"] = static_cast<double>(hits) / static_cast<double>(i);
}

void BM_LookRay5m(benchmark::State& state) {
  RunRays(state, 5.0f, false);
}
void BM_ShotRay50m(benchmark::State& state) {
  RunRays(state, 50.0f, false);
}
void BM_GroundRay(benchmark::State& state) {
  RunRays(state, 3.0f, true);
}
BENCHMARK(BM_LookRay5m)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShotRay50m)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GroundRay)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepPlayerAnd20Bodies(benchmark::State& state) {
  World w;
  const Vec3 start(0, w.scene.Height(0, 0) + 1.0f, 0);
  SceneObject* player = SceneObject::Create("Player");
  player->transform().SetPosition(start);
  auto* capsule = player->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.4f);
  capsule->SetHeight(1.8f);
  auto* body = player->AddComponent<Rigidbody>();
  body->SetMass(70);
  body->SetConstraints(RigidbodyConstraints::FreezeRotation);

  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 20; ++i) {
    SceneObject* o = SceneObject::Create("Log");
    o->AddComponent<BoxCollider>()->SetSize(Vec3(0.4f, 0.4f, 1.5f));
    bodies.push_back(o->AddComponent<Rigidbody>());
  }
  auto drop = [&] {
    for (int i = 0; i < 20; ++i) {
      const float x = -6.0f + (i % 5) * 3.0f;
      const float z = 4.0f + (i / 5) * 3.0f;
      Transform& t = bodies[static_cast<size_t>(i)]->transform();
      t.SetPosition(Vec3(x, w.scene.Height(x, z) + 3.0f + 0.5f * i, z));
      t.SetRotation(math::Euler(20.0f * i, 37.0f * i, 0));
      bodies[static_cast<size_t>(i)]->SetVelocity(Vec3(0));
      bodies[static_cast<size_t>(i)]->SetAngularVelocity(Vec3(0));
    }
  };
  drop();
  int step = 0;
  for (auto _ : state) {
    // The player walks in a slow circle; the logs are dropped again every
    // four seconds so that they keep falling, hitting and settling.
    if (step % 200 == 0) {
      drop();
      player->transform().SetPosition(start);
    }
    const float a = step * 0.01f;
    Vec3 v = body->Velocity();
    body->SetVelocity(Vec3(std::cos(a) * 3.0f, v.y, std::sin(a) * 3.0f));
    w.physics->Step(0.02f);
    ++step;
  }
  state.counters["colliders"] = w.physics->ColliderCount();
}
BENCHMARK(BM_PhysicsStepPlayerAnd20Bodies)->Unit(benchmark::kMicrosecond);

// 600 kinematic trunks (a body and a box each) among the forest's colliders are taken out of
// the world and put back, as the breakables are when a time skip brings them back: their
// removal and return, and the step that rebuilds them.
void BM_RemoveAndReturn600Bodies(benchmark::State& state) {
  World w;
  std::vector<Rigidbody*> trunks;
  for (int i = 0; i < 600; ++i) {
    const float x = -90.0f + static_cast<float>(i % 30) * 6.0f;
    const float z = -90.0f + static_cast<float>(i / 30) * 9.0f;
    SceneObject* o = SceneObject::Create("Trunk");
    o->transform().SetPosition(Vec3(x, w.scene.Height(x, z) + 3.0f, z));
    o->AddComponent<BoxCollider>()->SetSize(Vec3(0.5f, 6.0f, 0.5f));
    auto* body = o->AddComponent<Rigidbody>();
    body->SetKinematic(true);
    trunks.push_back(body);
  }
  w.physics->Step(0.02f);
  for (auto _ : state) {
    for (Rigidbody* b : trunks) b->SetEnabled(false);
    for (Rigidbody* b : trunks) b->SetEnabled(true);
    w.physics->Step(0.02f);
  }
  state.counters["colliders"] = w.physics->ColliderCount();
}
BENCHMARK(BM_RemoveAndReturn600Bodies)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
