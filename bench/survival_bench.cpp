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

#include "core/GameTypes.h"
#include "core/TimeSystem.h"
#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/TypeRegistry.h"
#include "engine/modules/PlatformModules.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/Storage.h"
#include "progression/ui/GameOverUI.h"
#include "tests/support/DataSettings.h"

namespace {

// A new game in the game scene, started (its SetEvents broadcast done).
class GameScene {
 public:
  GameScene() : folder_(std::filesystem::temp_directory_path() / ("survival_bench_" + std::to_string(getpid()))) {
    engine::Log::SetEnabled(false);
    RegisterGameTypes(types_);
    engine_ = std::make_unique<engine::Engine>();
    engine::InstallPlatformModules(*engine_);
    engine::InstallData(*engine_, types_, FROSTBOUND_DATA_DIR);
    engine::StorageOptions storage;
    storage.saveFolder = folder_;
    storage.password = testsupport::GameSavePassword();
    engine::Storage::Install(*engine_, storage);
    runner_ = std::make_unique<engine::ManualRunner>(*engine_);
    runner_->SetMaxFrameTime(1000.0f);
    Load("Boot");
    Load("SCENE_05");
    runner_->Step(0.5f);  // the game starts 0.2 s after the scene
  }
  ~GameScene() {
    runner_.reset();
    engine_.reset();
    std::filesystem::remove_all(folder_);
  }
  engine::ManualRunner& Run() { return *runner_; }
  // Needs and health back to full, so the runs do not sit at zero.
  static void Refill() { GameOverUI::OnRevive.Invoke(); }

 private:
  void Load(const char* scene) {
    engine::SceneLoader::Current().LoadScene(scene);
    runner_->Step(1.0f / 60.0f);
    runner_->Step(1.0f / 60.0f);
  }

  std::filesystem::path folder_;
  engine::TypeRegistry types_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::ManualRunner> runner_;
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
