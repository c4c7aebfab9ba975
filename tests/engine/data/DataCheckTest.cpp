// The whole-folder data check: what it finds and that clean data passes.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/data/DataCheck.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/TypeRegistry.h"
#include "tests/engine/data/TestData.h"

namespace {

// Reports its one field through SaveKey instead of Field, which is what makes the check treat the
// text as a save key and apply the SaveKeyRules to it.
class Saver : public engine::Component {
 public:
  std::string SaveName;
  void Fields(engine::FieldVisitor& v) { v.SaveKey("SaveName", SaveName); }
};

// Sits in a vector of Divider, so a problem in it has to be reported with its index, as in
// 'phases[1].length'.
struct Phase {
  float length = 0.0f;  // a default the game would divide by
  void Fields(engine::FieldVisitor& v) { v.NonZero("length", length); }
};

class Divider : public engine::Component {
 public:
  // Zero by default, so a Divider entry that leaves out "rate" still loads but is reported by the
  // check. An entry that writes 0 itself already fails to load.
  float rate = 0.0f;
  std::vector<Phase> phases;
  void Fields(engine::FieldVisitor& v) {
    v.NonZero("rate", rate);
    v.Field("phases", phases);
  }
};

class Need : public engine::Asset {};

class DataCheckTest : public testing::Test {
 protected:
  // The rules cover three ways a key can clash with the game's own. 'Time' equals a fixed key,
  // 'AlphaBonfire0002' is a scene name followed by a family name and a number, and 'Need_Hunger'
  // is a prefix followed by the name of an asset of that type.
  DataCheckTest() {
    types.Register<Saver>("Saver");
    types.Register<Divider>("Divider");
    types.Register<Need>("Need");
    rules.fixedKeys = {"Time", "Settings"};
    rules.sceneFamilies = {"Bonfire"};
    rules.assetKeys = {{"Need_", "Need"}};
    // The switch is global, so the destructor turns it back on for the tests that follow.
    engine::Log::SetEnabled(false);
  }
  ~DataCheckTest() override { engine::Log::SetEnabled(true); }

  // Gives one object entry with a single Saver. Name and key are pasted in unescaped, so neither
  // may hold a quote or a backslash.
  static std::string Saving(const std::string& name, const std::string& key) {
    return R"({"name": ")" + name +
           R"(", "components": [{"type": "Saver", "fields": {"SaveName": ")" + key + R"("}}]})";
  }

  engine::TypeRegistry types;
  engine::SaveKeyRules rules;
  testdata::DataFolder folder;
};

TEST_F(DataCheckTest, FindsEveryKindOfProblem) {
  // Keys are compared across scenes: S6 in Beta repeats the key of S1 in Alpha. Safe A and Safe B
  // both keep the template's SafeDefault, so only the second is reported, while Safe C overrides
  // it and passes. S7 also uses Safe_1, but goes unreported because Gamma fails to load.
  folder.Write("scenes.json", R"({"scenes": ["Alpha", "Beta", "Gamma", "Gone"]})")
      .Write("assets/Hunger.json", R"({"type": "Need"})")
      .Write("templates/Safe.json", Saving("Safe", "SafeDefault"))
      .Write(
          "scenes/Alpha.json",
          R"({"objects": [)" + Saving("S1", "Safe_1") + "," + Saving("S2", "") + "," +
              Saving("S3", "Time") + "," + Saving("S4", "AlphaBonfire0002") + "," +
              Saving("S5", "Need_Hunger") + "," +
              R"({"name": "D", "components": [{"type": "Divider", "fields": {"phases": [{"length": 2}, {}]}}]}]})")
      .Write("scenes/Beta.json", R"({"objects": [)" + Saving("S6", "Safe_1") + R"(,
          {"template": "Safe", "name": "Safe A"}, {"template": "Safe", "name": "Safe B"},
          {"template": "Safe", "name": "Safe C", "overrides": [{"type": "Saver", "fields": {"SaveName": "Safe_C"}}]}]})")
      // A file that fails to load reports its load problems only.
      .Write("scenes/Gamma.json", R"({"objects": [)" + Saving("S7", "Safe_1") + R"(,
          {"name": "Bad", "components": [{"type": "Divider", "fields": {"rate": 0}}]}]})")
      .Write("scenes/Orphan.json", R"({"objects": []})")
      .Write("notes.txt", "remember the milk");

  const std::vector<std::string> problems = engine::CheckData(types, folder.Root(), rules);
  // Each entry is the start of a problem text. The order in which the problems come is not tested.
  const std::vector<std::string> expected = {
      "scenes/Alpha.json: object 'S2', component Saver, field 'SaveName': the save key is empty",
      "scenes/Alpha.json: object 'S3', component Saver, field 'SaveName': 'Time' is one of the "
      "game's own save keys",
      "scenes/Alpha.json: object 'S4', component Saver, field 'SaveName': 'AlphaBonfire0002' is "
      "the key of the Bonfire records of the scene 'Alpha'",
      "scenes/Alpha.json: object 'S5', component Saver, field 'SaveName': 'Need_Hunger' is the "
      "save key of the Need 'Hunger'",
      "scenes/Alpha.json: object 'D', component Divider, field 'rate': must not be zero",
      "scenes/Alpha.json: object 'D', component Divider, field 'phases[1].length': must not be "
      "zero",
      "scenes/Beta.json: object 'S6', component Saver, field 'SaveName': the save key 'Safe_1' is "
      "also used at scenes/Alpha.json: object 'S1'",
      "scenes/Beta.json: object 'Safe B', component Saver, field 'SaveName': the save key "
      "'SafeDefault' is also used at scenes/Beta.json: object 'Safe A'",
      "scenes/Gamma.json: object 'Bad', component Divider, field 'rate': must not be zero",
      "templates/Safe.json",  // nothing wrong with the template itself: must not appear
      "scenes.json: the scene 'Gone' is listed but scenes/Gone.json does not exist",
      "scenes/Orphan.json: the scene is not in the scene list (scenes.json), so it never loads",
      "notes.txt: not a kind of data file the engine reads",
  };
  for (const std::string& want : expected) {
    const bool found = std::any_of(problems.begin(), problems.end(),
                                   [&](const std::string& p) { return p.starts_with(want); });
    // The template entry is the one that must not be found, so the expectation is reversed for it.
    EXPECT_EQ(found, want != "templates/Safe.json") << want << "\n"
                                                    << testing::PrintToString(problems);
  }
  // Thirteen entries less the template one: exactly twelve problems, so an extra report fails the
  // test too.
  EXPECT_EQ(problems.size(), expected.size() - 1) << testing::PrintToString(problems);
}

TEST_F(DataCheckTest, OtherReadersCheckTheirOwnFiles) {
  folder.Write("scenes.json", R"({"scenes": []})")
      .Write("settings.json", "{}")
      .Write("texts/a.csv", "bad")
      .Write("texts/b.csv", "good");
  // A reader returns bare problem texts, and CheckData puts the file's relative path in front of
  // them. The key "settings.json" names one file, while "texts/" hands over the files below that
  // folder.
  auto reader = [](const std::filesystem::path& file) {
    return file.filename() == "a.csv" ? std::vector<std::string>{"line 1: no key"}
                                      : std::vector<std::string>{};
  };
  const std::vector<std::string> problems = engine::CheckData(
      types, folder.Root(), rules, {{"settings.json", reader}, {"texts/", reader}});
  EXPECT_EQ(problems, (std::vector<std::string>{"texts/a.csv: line 1: no key"}));
}

TEST_F(DataCheckTest, CleanDataPassesAndLeavesNothingBehind) {
  // The empty key in the template is accepted because the only object made from it overrides the
  // key with Safe_2. A README.md is tolerated, unlike notes.txt in the test above.
  folder.Write("scenes.json", R"({"scenes": ["Alpha"]})")
      .Write("README.md", "About this data.")
      .Write("assets/Hunger.json", R"({"type": "Need"})")
      .Write("templates/Safe.json", Saving("Safe", ""))
      .Write("scenes/Alpha.json", R"({"objects": [)" + Saving("S1", "Safe_1") + R"(,
          {"template": "Safe", "overrides": [{"type": "Saver", "fields": {"SaveName": "Safe_2"}}]},
          {"name": "D", "components": [{"type": "Divider", "fields": {"rate": 2}}]}]})");
  // Handles alive before the check. The same count afterwards shows that the objects and assets
  // built for checking were all released.
  const int before = engine::HandleTable::LiveCount();
  const std::vector<std::string> problems = engine::CheckData(types, folder.Root(), rules);
  EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
  EXPECT_EQ(engine::HandleTable::LiveCount(), before);
}

}  // namespace
