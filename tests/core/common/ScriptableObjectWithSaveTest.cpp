// Save-aware assets: listed by a system's template, called through the base,
// and keeping their state while scenes come and go.

#include <gtest/gtest.h>

#include <map>

#include "core/common/ScriptableObjectWithSave.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Instantiate.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/scene/SceneLoader.h"
#include "tests/engine/data/TestData.h"

namespace {

std::map<std::string, float> g_store;  // stands in for the save-file store

class Meter : public Common::ScriptableObjectWithSave {
 public:
  float start = 100.0f;
  float value = 0.0f;
  // Only start is read from the data; value stays 0 until Refill or Load sets it.
  void Fields(engine::FieldVisitor& v) { v.Field("start", start); }
  // The key holds the asset's name, so two meters of one name would overwrite each other's entry.
  void Save() override { g_store["Meter_" + Name()] = value; }
  // at throws std::out_of_range if nothing was saved under this name.
  void Load() override { value = g_store.at("Meter_" + Name()); }
  void Refill() override { value = start; }
};

class Keeper : public engine::Component {
 public:
  // The references are of the base type, so the keeper can refill, save and load its assets
  // without knowing Meter.
  std::vector<engine::Ref<Common::ScriptableObjectWithSave>> _objectWithSaveList;
  void Fields(engine::FieldVisitor& v) { v.Field("_objectWithSaveList", _objectWithSaveList); }
};

TEST(ScriptableObjectWithSave, ListedInATemplateAndKeptAcrossScenes) {
  // The store is a global that outlives a test, so it starts empty here.
  g_store.clear();
  engine::TypeRegistry types;
  // These names must match the "type" strings in the JSON below.
  types.Register<Meter>("Meter");
  types.Register<Keeper>("Keeper");
  testdata::DataFolder folder;
  folder
      .Write("assets/needs.json", R"({"assets": [
                 {"type": "Meter", "name": "Hunger", "fields": {"start": 80}},
                 {"type": "Meter", "name": "Thirst"}]})")
      .Write("templates/Save System.json", R"({"name": "Save System", "components": [
                 {"type": "Keeper", "fields": {"_objectWithSaveList": ["Hunger", "Thirst"]}}]})")
      .Write("scenes.json", R"({"scenes": ["Level"]})")
      .Write("scenes/Level.json", R"({"objects": []})");
  engine::Engine e;
  engine::ManualRunner run(e);
  engine::DataLibrary& data = engine::InstallData(e, types, folder.Root());
  ASSERT_TRUE(data.Problems().empty()) << data.Problems().front();

  Keeper* keeper = engine::InstantiateAs<Keeper>(*data.FindTemplate("Save System"));
  ASSERT_NE(keeper, nullptr);
  // The keeper has to outlive the scene loads below, because its list is used again after them.
  engine::DontDestroyOnLoad(&keeper->sceneObject());
  ASSERT_EQ(keeper->_objectWithSaveList.size(), 2u);
  for (auto& asset : keeper->_objectWithSaveList) asset->Refill();
  auto* hunger = data.FindAsset<Meter>("Hunger");
  // The 80 from the JSON replaces the default of 100, which Thirst keeps because it lists no
  // fields.
  EXPECT_EQ(hunger->value, 80.0f);
  // 42 is neither the start of 80 nor the initial 0, so an asset that was refilled or created anew
  // would be noticed.
  hunger->value = 42.0f;
  for (auto& asset : keeper->_objectWithSaveList) asset->Save();

  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(engine::SceneLoader::Current().LoadScene("Level"));
    run.Step(0.02f);
  }
  EXPECT_EQ(data.FindAsset<Meter>("Hunger"), hunger);  // one asset for the whole run
  EXPECT_EQ(hunger->value, 42.0f);
  // Zeroed so that the 42 checked after Load can come only from the store.
  hunger->value = 0.0f;
  for (auto& asset : keeper->_objectWithSaveList) asset->Load();
  EXPECT_EQ(hunger->value, 42.0f);
  EXPECT_EQ(data.AssetsOf<Common::ScriptableObjectWithSave>().size(), 2u);
}

}  // namespace
