// Building objects from data: instantiating a template, cloning a live
// object, and reading a scene.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Instantiate.h"
#include "engine/data/ObjectPool.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneLoader.h"

namespace {

// Measures building objects from data in four ways: from a template, from a live object, through
// the pool and by loading a whole scene. Each benchmark makes its own World, which writes a small
// data folder of JSON files, installs it into a fresh engine and looks up the "Rig" template.
// Burner gives the objects fields of several kinds to fill, including a reference that has to be
// resolved.
class Burner : public engine::Component {
 public:
  float fuel = 1.0f;
  engine::Vec3 offset{0.0f};
  std::string label;
  engine::Ref<Burner> next;
  std::vector<float> steps;
  // The names match the keys MakeTemplate writes under "fields".
  void Fields(engine::FieldVisitor& v) {
    v.Field("fuel", fuel);
    v.Field("offset", offset);
    v.Field("label", label);
    v.Field("next", next);
    v.Field("steps", steps);
  }
};

// A template of ten objects, each with a component whose reference points at
// the next one.
std::string MakeTemplate() {
  // Nine parts and the root make the ten objects. The references wrap around: part 7 points at b8
  // and part 8 at b0, since (8 + 1) % 9 is 0. The root also points at b0.
  std::string children;
  for (int i = 0; i < 9; ++i) {
    if (i) children += ",";
    children += R"({"name": "Part )" + std::to_string(i) + R"(", "position": [1, 2, 3],
      "components": [{"type": "Burner", "id": "b)" +
                std::to_string(i) + R"(",
      "fields": {"fuel": 2.5, "offset": [0, 1, 0], "label": "part", "next": "b)" +
                std::to_string((i + 1) % 9) + R"(", "steps": [1, 2, 3, 4]}}]})";
  }
  return R"({"name": "Rig", "components": [{"type": "Burner", "fields": {"next": "b0"}}],
             "children": [)" +
         children + "]}";
}

struct World {
  World() {
    engine::Log::SetEnabled(false);
    types.Register<Burner>("Burner");
    root = std::filesystem::temp_directory_path() / "frostbound-data-bench";
    // The folders come first because an ofstream does not create them.
    std::filesystem::create_directories(root / "templates");
    std::filesystem::create_directories(root / "scenes");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // InstallData reads the folder.
    std::ofstream(root / "templates/Rig.json") << MakeTemplate();
    std::string objects;
    for (int i = 0; i < 100; ++i) objects += std::string(i ? "," : "") + R"({"template": "Rig"})";
    std::ofstream(root / "scenes/Level.json") << R"({"objects": [)" + objects + "]}";
    std::ofstream(root / "scenes.json") << R"({"scenes": ["Level"]})";
    data = &engine::InstallData(engine, types, root);
    rig = data->FindTemplate("Rig");
  }
  engine::TypeRegistry types;
  std::filesystem::path root;
  engine::Engine engine;
  engine::DataLibrary* data = nullptr;
  engine::Template* rig = nullptr;
};

void BM_InstantiateTemplate(benchmark::State& state) {
  World w;
  for (auto _ : state) {
    engine::SceneObject* o = engine::Instantiate(*w.rig);
    // Destroying the copy within the iteration keeps objects from piling up, so the measured time
    // covers building and destroying.
    w.engine.DestroyImmediate(o);
  }
  state.SetItemsProcessed(state.iterations() * 10);  // objects
}
BENCHMARK(BM_InstantiateTemplate);

void BM_CloneLiveObject(benchmark::State& state) {
  World w;
  // Made once outside the timed loop; only its copies are measured.
  engine::SceneObject* original = engine::Instantiate(*w.rig);
  for (auto _ : state) {
    engine::SceneObject* o = engine::Instantiate(*original);
    w.engine.DestroyImmediate(o);
  }
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_CloneLiveObject);

void BM_PoolSpawnDespawn(benchmark::State& state) {
  World w;
  engine::ObjectPool& pool = engine::ObjectPool::Current();
  for (auto _ : state) {
    engine::SceneObject* o = pool.Spawn(*w.rig, nullptr);
    // The object goes back before the next spawn, so the loop has no more than one out at a time.
    pool.Despawn(*o);
  }
}
BENCHMARK(BM_PoolSpawnDespawn);

// A scene of 100 template instances (1,000 objects), loaded and swapped in.
void BM_LoadScene(benchmark::State& state) {
  World w;
  for (auto _ : state) {
    engine::SceneLoader::Current().LoadScene("Level");
    // LoadScene alone does not finish the work: the frame that follows swaps the scene in, so both
    // belong in the measurement.
    w.engine.RunFrame(0.0f);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_LoadScene);

}  // namespace

BENCHMARK_MAIN();
