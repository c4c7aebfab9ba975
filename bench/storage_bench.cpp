// Save-file store costs: one 100 KB record, and a full save of small records one by one and as
// a batch (16 records: the game's full save today; 40: with the world's records to come), with
// and without the flushes to disk, against the key derivation (PBKDF2, 1000 iterations) that
// each record pays once a run: the store keeps each key's salt and derived key for its later
// saves, so the loops below measure the saves after the first; SaveBatchFirstOfTheRun measures
// a first save, every key derived (a new store each time, made outside the timing). A durable
// batch is one flush of its commit journal; the record files are flushed on a helper thread
// after the save returns (its time is outside the measure, but the next save waits for it, and
// the pause between saves covers it).
//
// Between two saves the benchmark waits 20 ms outside the timing, as the game does between its
// saves: the store gives back the storage of replaced files on a helper thread after a save
// returns, and back-to-back saves would measure that work competing with the next save.
//
// Files go to $FROSTBOUND_BENCH_DIR, or a folder under the system's temporary folder; either
// way the folder is removed at the end. Put it on the file system whose flushes you want to
// measure.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/core/Log.h"
#include "engine/storage/Pbkdf2.h"
#include "engine/storage/SaveStore.h"
#include "tests/support/DataSettings.h"
#include "tests/support/SampleRecords.h"

namespace {

using engine::SaveStore;
using engine::SaveStoreOptions;

using Transform = testsupport::PlayerTransfrom;

struct Small {
  std::string CurrentScene = "SCENE_05";
  Transform CurrentPositionOnScene;
  std::vector<int> Items{1, 2, 3, 4, 5, 6, 7, 8};
  bool Flag = true;

  template <class V>
  static void Fields(V& v) {
    v("CurrentScene", &Small::CurrentScene);
    v("CurrentPositionOnScene", &Small::CurrentPositionOnScene);
    v("Items", &Small::Items);
    v("Flag", &Small::Flag);
  }
};

struct Large {
  std::vector<Transform> Items;

  template <class V>
  static void Fields(V& v) {
    v("Items", &Large::Items);
  }
};

constexpr int kRecords = 40;

std::filesystem::path BenchFolder() {
  static const std::filesystem::path folder = [] {
    const char* dir = std::getenv("FROSTBOUND_BENCH_DIR");
    std::filesystem::path base = dir && *dir ? dir : std::filesystem::temp_directory_path();
    return base / ("frostbound-storage-bench-" + std::to_string(::getpid()));
  }();
  return folder;
}

SaveStoreOptions Options(bool flush) {
  SaveStoreOptions options;
  options.folder = BenchFolder();
  options.password = testsupport::GameSavePassword();
  options.flush = flush;
  return options;
}

// Outside the timing: the store's flushes of the save just made (a durable save returns once
// its journal is on disk; its record files follow on helper threads while the game plays on),
// then the pause.
void Pause(benchmark::State& state, SaveStore& store) {
  state.PauseTiming();
  store.WaitForFlushes();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  state.ResumeTiming();
}

Large MakeLarge() {
  Large large;
  for (int i = 0; i < 600; ++i) {
    Transform t;
    t.Position = {i * 0.37f, -i * 1.25f, i / 3.0f};
    t.CameraRotation = {i * 0.1f, 0.0f, 359.5f};
    t.Health = i / 600.0f;
    large.Items.push_back(t);
  }
  return large;
}

void KeyDerivation(benchmark::State& state) {
  std::vector<uint8_t> salt(32, 7);
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::Pbkdf2::HmacSha1("q*u!dr~en&", salt, 1000, 32));
  }
}
BENCHMARK(KeyDerivation)->Unit(benchmark::kMillisecond);

// libcrypto's generic PBKDF2, for comparison (one HMAC call per iteration).
void KeyDerivationLibcrypto(benchmark::State& state) {
  std::vector<uint8_t> salt(32, 7);
  uint8_t key[32];
  for (auto _ : state) {
    PKCS5_PBKDF2_HMAC_SHA1("q*u!dr~en&", 10, salt.data(), 32, 1000, 32, key);
    benchmark::DoNotOptimize(key);
  }
}
BENCHMARK(KeyDerivationLibcrypto)->Unit(benchmark::kMillisecond);

void Save100KB(benchmark::State& state) {
  SaveStore store(Options(true));
  const Large large = MakeLarge();
  state.counters["json_bytes"] = static_cast<double>(engine::record::ToJson(large, "l").size());
  for (auto _ : state) {
    store.Save("Large", large);
    Pause(state, store);
  }
  state.counters["file_bytes"] =
      static_cast<double>(std::filesystem::file_size(BenchFolder() / "Large"));
}
BENCHMARK(Save100KB)->Unit(benchmark::kMillisecond)->UseRealTime();

void Load100KB(benchmark::State& state) {
  SaveStore store(Options(true));
  store.Save("Large", MakeLarge());
  for (auto _ : state) benchmark::DoNotOptimize(store.Load<Large>("Large"));
}
BENCHMARK(Load100KB)->Unit(benchmark::kMillisecond)->UseRealTime();

// state.range(0): 1 with the flushes to disk, 0 without.
void Save40Singly(benchmark::State& state) {
  SaveStore store(Options(state.range(0) != 0));
  const Small record;
  for (auto _ : state) {
    for (int i = 0; i < kRecords; ++i) store.Save("Record" + std::to_string(i), record);
    Pause(state, store);
  }
}
BENCHMARK(Save40Singly)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// state.range(0): the records; state.range(1): 1 with the flushes to disk, 0 without.
void SaveBatch(benchmark::State& state) {
  SaveStore store(Options(state.range(1) != 0));
  const Small record;
  const int records = static_cast<int>(state.range(0));
  for (auto _ : state) {
    store.BeginBatch();
    for (int i = 0; i < records; ++i) store.Save("Record" + std::to_string(i), record);
    store.CommitBatch();
    Pause(state, store);
  }
}
BENCHMARK(SaveBatch)
    ->Args({16, 1})
    ->Args({16, 0})
    ->Args({40, 1})
    ->Args({40, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// state.range(0): the records, with the flushes to disk, each save the first of its store.
void SaveBatchFirstOfTheRun(benchmark::State& state) {
  const Small record;
  const int records = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto store = std::make_unique<SaveStore>(Options(true));
    state.ResumeTiming();
    store->BeginBatch();
    for (int i = 0; i < records; ++i) store->Save("Record" + std::to_string(i), record);
    store->CommitBatch();
    Pause(state, *store);
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(SaveBatchFirstOfTheRun)->Arg(16)->Arg(40)->Unit(benchmark::kMillisecond)->UseRealTime();

void Load40(benchmark::State& state) {
  SaveStore store(Options(true));
  const Small record;
  for (int i = 0; i < kRecords; ++i) store.Save("Record" + std::to_string(i), record);
  for (auto _ : state) {
    for (int i = 0; i < kRecords; ++i) {
      benchmark::DoNotOptimize(store.Load<Small>("Record" + std::to_string(i)));
    }
  }
}
BENCHMARK(Load40)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  engine::Log::SetEnabled(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  std::filesystem::remove_all(BenchFolder(), ec);
  return 0;
}
