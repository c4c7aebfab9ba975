// Inventory costs in the game scene: add/remove churn on a full backpack (each
// operation runs the inventory's refresh, merge check and announcements), and
// the inventory's full save and load through the save-file store.
//
// Save files go to $FROSTBOUND_BENCH_DIR, or a folder under the system's
// temporary folder; the folder is removed at the end.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/runtime/Engine.h"
#include "inventory/InventoryManager.h"
#include "inventory/items/Item.h"
#include "tests/support/GameEngine.h"

namespace {

std::filesystem::path BenchFolder() {
  const char* dir = std::getenv("FROSTBOUND_BENCH_DIR");
  std::filesystem::path base = dir && *dir ? dir : std::filesystem::temp_directory_path();
  return base / ("frostbound-inventory-bench-" + std::to_string(::getpid()));
}

// The game scene with its inventory, loaded once per benchmark.
class Game {
 public:
  Game() : game_(Quiet()) {
    game_.Run().SetMaxFrameTime(1000.0f);
    game_.Boot();
    game_.LoadScene("SCENE_05");
    game_.Run().Step(0.5f);  // the start inventory is in
    inventory = engine::FindFirst<InventoryManager>(true);
  }

  template <class T = Item>
  T* Find(const char* name) {
    return engine::DataLibrary::Current().FindAsset<T>(name);
  }

  // Empties the backpack and fills every position: one-unit tools and
  // clothes, each with its own condition, and stacks at the end.
  void FillBackpack() {
    while (!inventory->Items().front()->IsEmpty()) {
      inventory->DeleteItem(inventory->Items().front().get(), inventory->Items().front()->Quantity());
    }
    const char* singles[] = {"Axe", "Pickaxe", "Torch", "Knife", "Bow", "Hat1", "Shirt1", "Pants1"};
    const char* stacks[] = {"Wood", "Branch", "Stone", "Water", "Bread", "Arrow"};
    const int size = inventory->BackpackSize();
    const int stackCount = static_cast<int>(std::size(stacks));
    for (int i = 0; i < size - stackCount; ++i) {
      inventory->Add(Find(singles[i % std::size(singles)]), 1, 100 - i);
    }
    for (const char* name : stacks) inventory->Add(Find(name), 20, 100);
  }

  InventoryManager* inventory = nullptr;

 private:
  static testsupport::GameEngine::Options Quiet() {
    engine::Log::SetEnabled(false);
    return {BenchFolder()};
  }

  // Removed after the engine is gone (it may still write on shutdown).
  struct RemovedFolder {
    ~RemovedFolder() { std::filesystem::remove_all(BenchFolder()); }
  };
  RemovedFolder folder_;
  testsupport::GameEngine game_;
};

void AddRemoveStackOnFullBackpack(benchmark::State& state) {
  Game game;
  game.FillBackpack();
  Item* wood = game.Find("Wood");
  for (auto _ : state) {
    game.inventory->Remove(wood, 3, false);
    game.inventory->Add(wood, 3, 100);
  }
  state.counters["positions"] = game.inventory->BackpackSize();
}
BENCHMARK(AddRemoveStackOnFullBackpack)->Unit(benchmark::kMicrosecond);

// The last single is deleted (its position empties and the gaps close) and
// put back in the freed position.
void DeleteAddSingleOnFullBackpack(benchmark::State& state) {
  Game game;
  game.FillBackpack();
  Item* knife = game.Find("Knife");
  for (auto _ : state) {
    Slot* slot = nullptr;
    for (const auto& s : game.inventory->Items()) {
      if (s->GetItem() == knife) slot = s.get();
    }
    game.inventory->DeleteItem(slot, 1);
    game.inventory->Add(knife, 1, 50);
  }
}
BENCHMARK(DeleteAddSingleOnFullBackpack)->Unit(benchmark::kMicrosecond);

void SaveFullInventory(benchmark::State& state) {
  Game game;
  game.FillBackpack();
  game.inventory->TakeActiveItem(game.inventory->Items()[0].get());
  game.inventory->WearClothItem(game.inventory->Items()[5].get());
  for (auto _ : state) game.inventory->SaveInventoryData();
}
BENCHMARK(SaveFullInventory)->Unit(benchmark::kMillisecond);

void LoadFullInventory(benchmark::State& state) {
  Game game;
  game.FillBackpack();
  game.inventory->TakeActiveItem(game.inventory->Items()[0].get());
  game.inventory->WearClothItem(game.inventory->Items()[5].get());
  game.inventory->SaveInventoryData();
  for (auto _ : state) game.inventory->LoadInventoryData();
}
BENCHMARK(LoadFullInventory)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
