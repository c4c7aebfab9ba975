// The survival model's cost in the real game scene with the game's data:
// one game minute (every need controller, the effects, the thoughts and the
// health answering the clock's minute) and one frame of a long time skip, in
// which the clock completes its most minutes in a frame (99).
//
// Saves go to a folder under the system's temporary folder, removed at the
// end.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "core/TimeSystem.h"
#include "engine/core/Log.h"
#include "progression/ui/GameOverUI.h"
#include "tests/support/GameEngine.h"

namespace {

// A new game in the game scene, started (its SetEvents broadcast done).
class GameScene {
 public:
  GameScene()
      : folder_{std::filesystem::temp_directory_path() /
                ("survival_bench_" + std::to_string(getpid()))},
        game_(Quiet(folder_.path)) {
    game_.Run().SetMaxFrameTime(1000.0f);
    game_.Boot();
    game_.LoadScene("SCENE_05");
    game_.Run().Step(0.5f);  // the game starts 0.2 s after the scene
  }
  engine::ManualRunner& Run() { return game_.Run(); }
  // Needs and health back to full, so the runs do not sit at zero.
  static void Refill() { GameOverUI::OnRevive.Invoke(); }

 private:
  static testsupport::GameEngine::Options Quiet(const std::filesystem::path& folder) {
    engine::Log::SetEnabled(false);
    return {folder};
  }

  // Removed after the engine is gone (it may still write on shutdown).
  struct RemovedFolder {
    std::filesystem::path path;
    ~RemovedFolder() { std::filesystem::remove_all(path); }
  };
  RemovedFolder folder_;
  testsupport::GameEngine game_;
};

void BM_SurvivalGameMinute(benchmark::State& state) {
  GameScene scene;
  TimeSystem::Instance()->Pause();  // only the minutes raised here
  int minute = 0;
  for (auto _ : state) {
    TimeSystem::NewMinute.Invoke(minute);
    minute = (minute + 1) % TimeSystem::MinutesInHour;
    if (minute == 0) {
      state.PauseTiming();
      GameScene::Refill();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_SurvivalGameMinute);

void BM_SkipFrameOf99Minutes(benchmark::State& state) {
  GameScene scene;
  const float minute = TimeSystem::Instance()->MinuteLength();
  for (auto _ : state) {
    scene.Run().Step(99.0f * minute + 0.001f);
    state.PauseTiming();
    GameScene::Refill();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SkipFrameOf99Minutes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
