// Loading assets, templates and the scene list from a data folder.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/runtime/Engine.h"
#include "tests/engine/data/TestData.h"

namespace {

using engine::Ref;

class Item : public engine::Asset {
 public:
  float weight = 1.0f;
  // Not listed in Fields, so a data file cannot set it. Each Recipe that finishes loading with
  // this item adds one.
  int loads = 0;  // runtime state
  void Fields(engine::FieldVisitor& v) { v.Field("weight", weight); }
};

class Recipe : public engine::Asset {
 public:
  Ref<Item> item;
  int count = 1;
  // A reference to a scene object, which an asset may not hold. It exists so that the broken-file
  // test can provoke that error.
  Ref<engine::SceneObject> spot;
  float totalWeight = 0.0f;
  void Fields(engine::FieldVisitor& v) {
    v.Field("item", item);
    v.Field("count", count);
    v.Field("spot", spot);
  }
  // Relies on item being resolved and its fields read already, whatever the order of the files. A
  // recipe without an item gets a total of 0.
  void OnLoad() override {
    totalWeight = item ? item->weight * count : 0.0f;
    if (item) ++item->loads;
  }
};

class DataLibraryTest : public testing::Test {
 protected:
  DataLibraryTest() {
    types.Register<Item>("Item");
    types.Register<Recipe>("Recipe");
    engine::Log::SetEnabled(false);
  }
  ~DataLibraryTest() override { engine::Log::SetEnabled(true); }

  // The library reads the folder while it is being constructed, so a test has to write its files
  // before calling this. The engine owns the module.
  engine::DataLibrary& Load() { return e.AddModule<engine::DataLibrary>(types, folder.Root()); }

  engine::Engine e;
  engine::TypeRegistry types;
  testdata::DataFolder folder;
};

TEST_F(DataLibraryTest, AssetsReferToEachOtherInAnyOrderAndFinishOnLoad) {
  // The recipe's path sorts before that of the item it names, so the reference can only be
  // resolved once both files have been read. The total is 2.5 * 4 = 10.
  folder
      .Write("assets/a/recipes.json", R"({"assets": [
                 {"type": "Recipe", "name": "Planks", "fields": {"item": "Log", "count": 4}}]})")
      .Write("assets/z/Log.json", R"({"type": "Item", "fields": {"weight": 2.5}})");
  engine::DataLibrary& data = Load();
  ASSERT_TRUE(data.Problems().empty()) << data.Problems().front();
  auto* planks = data.FindAsset<Recipe>("Planks");
  auto* log = data.FindAsset<Item>("Log");  // a single asset is named after its file
  ASSERT_TRUE(planks && log);
  EXPECT_EQ(planks->item.Get(), log);
  EXPECT_EQ(planks->totalWeight, 10.0f);  // OnLoad saw the item's fields
  EXPECT_EQ(log->File(), "assets/z/Log.json");
  EXPECT_EQ(log->TypeName(), "Item");
  EXPECT_EQ(data.FindAsset<Recipe>("Log"), nullptr);  // wrong type
  // Asking for the base type returns the assets of both derived types.
  EXPECT_EQ(data.AssetsOf<engine::Asset>().size(), 2u);
  EXPECT_EQ(engine::DataLibrary::Find(), &data);
}

TEST_F(DataLibraryTest, ABrokenFileIsLeftOutWithTheFilesThatNeedIt) {
  // A file loads whole or not at all: Axe is fine in itself but goes with Saw, and needsBad
  // follows because it refers to Axe. The Stone of good.json stays, and the second one in
  // twice.json is refused.
  folder.Write("assets/good.json", R"({"type": "Item", "name": "Stone"})")
      .Write("assets/bad.json", R"({"assets": [
               {"type": "Item", "name": "Axe"},
               {"type": "Item", "name": "Saw", "fields": {"weight": "heavy"}}]})")
      .Write("assets/needsBad.json", R"({"type": "Recipe", "fields": {"item": "Axe"}})")
      .Write("assets/unknown.json", R"({"type": "Gadget", "name": "Gizmo"})")
      .Write("assets/twice.json", R"({"type": "Item", "name": "Stone"})")
      .Write("assets/scene.json", R"({"type": "Recipe", "name": "Odd", "fields": {"spot": 3}})")
      .Write("assets/syntax.json", "{\n  \"type\": \"Item\",\n  \"name\" \"Oops\"\n}")
      .Write("templates/Bad.json", "[1, 2]");
  engine::DataLibrary& data = Load();
  EXPECT_NE(data.FindAsset("Stone"), nullptr);
  // needsBad has no "name" in its entry, so it would have carried its file's name.
  for (const char* gone : {"Axe", "Saw", "needsBad", "Gizmo", "Odd", "Oops"}) {
    EXPECT_EQ(data.FindAsset(gone), nullptr) << gone;
  }
  EXPECT_EQ(data.FindAsset<Item>("Stone")->File(), "assets/good.json");
  EXPECT_EQ(data.FindTemplate("Bad"), nullptr);
  // These are beginnings of problem texts, matched in any order. For the syntax error, column 15
  // is the end of "Oops", the text found where a colon was expected.
  const std::vector<std::string> expected = {
      "assets/bad.json: asset 'Saw', field 'weight': expected a number, got the text \"heavy\"",
      "assets/needsBad.json: refers to assets of assets/bad.json, which did not load",
      "assets/unknown.json: asset 'Gizmo': unknown asset type 'Gadget'",
      "assets/twice.json: asset 'Stone': the name is already used by an asset of assets/good.json",
      "assets/scene.json: asset 'Odd', field 'spot': an asset cannot refer to the objects of a "
      "scene",
      "assets/syntax.json is not valid JSON (line 3, column 15)",
      "templates/Bad.json: a template is one object entry",
  };
  for (const std::string& want : expected) {
    bool found = false;
    for (const std::string& p : data.Problems()) found |= p.starts_with(want);
    EXPECT_TRUE(found) << "missing: " << want << "\n" << testing::PrintToString(data.Problems());
  }
  // One problem for each broken file, so a fault must not be reported twice.
  EXPECT_EQ(data.Problems().size(), expected.size());
}

TEST_F(DataLibraryTest, SceneListNamesOnlyPlainUniqueNames) {
  // Of the five entries, the path, the repeated name and the empty name are refused, which makes
  // the three problems counted below. SCENE_05 stays listed although it has no file, and the
  // unlisted Forgotten.json is returned separately instead of as a problem.
  folder
      .Write("scenes.json", R"({"scenes": ["Main Menu", "SCENE_05", "../secret", "SCENE_05", ""]})")
      .Write("scenes/Main Menu.json", R"({"objects": []})")
      .Write("scenes/Forgotten.json", R"({"objects": []})");
  engine::DataLibrary& data = Load();
  EXPECT_EQ(data.SceneNames(), (std::vector<std::string>{"Main Menu", "SCENE_05"}));
  EXPECT_TRUE(data.IsSceneRegistered("Main Menu"));
  EXPECT_FALSE(data.IsSceneRegistered("../secret"));
  EXPECT_EQ(data.UnlistedSceneFiles(), (std::vector<std::string>{"scenes/Forgotten.json"}));
  EXPECT_EQ(data.Problems().size(), 3u);
}

TEST_F(DataLibraryTest, AMissingFolderIsAProblemNotACrash) {
  // Built directly instead of through Load, because the path has to point at a folder that was
  // never created. One problem stands for the whole folder.
  engine::DataLibrary data(types, folder.Root() / "nowhere");
  ASSERT_EQ(data.Problems().size(), 1u);
  EXPECT_NE(data.Problems()[0].find("does not exist"), std::string::npos);
  EXPECT_TRUE(data.Assets().empty());
}

}  // namespace
