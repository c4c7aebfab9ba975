// Cost of one engine frame for a scene of 2,000 objects with per-frame
// behaviours, 200 running routines and 100 pending delayed calls; and cancelling the pending
// calls of each of many components.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace {

struct Spinner : engine::Component {
  float angle = 0.0f;
  void Update() override { angle += 90.0f * engine::Time::DeltaTime(); }
};

struct Ticker : engine::Component {
  int ticks = 0;
  static void DeclareCalls(engine::NamedCalls& calls) { calls.Add("Tick", &Ticker::Tick); }
  void Tick() {
    ++ticks;
    CallLater("Tick", 0.5f);  // keeps one call pending per ticker
  }
};

// Two calls that only wait (cancelled before they are due).
struct Waiter : engine::Component {
  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("Tick", &Waiter::Nothing);
    calls.Add("Other", &Waiter::Nothing);
  }
  void Nothing() {}
};

struct Mover : engine::Component {
  engine::Routine Bob() {
    float t = 0.0f;
    while (true) {
      t += engine::Time::DeltaTime();
      transform().SetLocalPosition(engine::Vec3(0.0f, t, 0.0f));
      co_await engine::NextFrame();
    }
  }
};

void BM_Frame(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  engine::Engine engine;
  engine::ManualRunner run(engine);
  for (int i = 0; i < 2000; ++i) {
    engine::SceneObject* o = engine::SceneObject::Create("Object");
    o->AddComponent<Spinner>();
    if (i < 200) {
      auto* m = o->AddComponent<Mover>();
      (void)m->StartRoutine(m->Bob());
    }
    if (i < 100) o->AddComponent<Ticker>()->CallLater("Tick", 0.5f);
  }
  run.Step(1.0f / 60.0f);
  long long frames = 0;
  for (auto _ : state) {
    run.Step(1.0f / 60.0f);
    ++frames;
  }
  state.counters["routines"] = engine.Routines().RunningCount();
  state.counters["pending_calls"] = engine.Calls().PendingCount();
  state.SetItemsProcessed(frames);
}
BENCHMARK(BM_Frame)->Iterations(10000)->Unit(benchmark::kMicrosecond);

// Each of 2,000 components with a call pending (of 4,000 in all) has its call cancelled and
// scheduled again, as a time skip's restored objects do: the time of the whole round.
void BM_CancelCallsOfEveryComponent(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  engine::Engine engine;
  engine::ManualRunner run(engine);
  std::vector<Waiter*> tickers;
  for (int i = 0; i < 2000; ++i) {
    engine::SceneObject* o = engine::SceneObject::Create("Object");
    tickers.push_back(o->AddComponent<Waiter>());
    tickers.back()->CallLater("Tick", 30.0f);
    tickers.back()->CallLater("Other", 30.0f);
  }
  run.Step(1.0f / 60.0f);
  for (auto _ : state) {
    for (Waiter* t : tickers) {
      t->CancelCall("Tick");
      t->CallLater("Tick", 30.0f);
    }
  }
  state.counters["pending_calls"] = engine.Calls().PendingCount();
}
BENCHMARK(BM_CancelCallsOfEveryComponent)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
