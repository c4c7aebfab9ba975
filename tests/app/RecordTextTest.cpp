// Save records are written by the store's own record writer, not by the JSON library that reads
// them: the library's dump cannot give the records' number text (see RecordWriter.cpp). The
// fixture folder beside this test is a saved game as the game wrote it (a new game walked for a
// few minutes, encoded with the game's password). Every record of it, read into its type and
// written again, must give its text byte for byte: saved games keep their form.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "core/SaveSystem.h"
#include "core/Settings.h"
#include "core/TimeSystem.h"
#include "engine/storage/Base64.h"
#include "engine/storage/PasswordEncoder.h"
#include "engine/storage/Record.h"
#include "engine/storage/SaveStore.h"
#include "inventory/save/Container.h"
#include "player/needs/Need.h"
#include "tests/support/DataSettings.h"
#include "tests/support/TempFolder.h"

namespace {

// nlohmann's JSON with float numbers, the form closest to the records' float fields.
using FloatJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                       std::int64_t, std::uint64_t, float>;

const std::filesystem::path kFixture =
    std::filesystem::path(FROSTBOUND_SOURCE_DIR) / "tests/app/fixtures/saved-game";

// The record's JSON text inside a file the game wrote.
std::string JsonOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::optional<std::string> inner =
      engine::PasswordEncoder(testsupport::GameSavePassword()).Decode(bytes.str());
  if (!inner) return {};
  const std::optional<std::vector<uint8_t>> json = engine::Base64::Decode(*inner);
  if (!json) return {};
  return std::string(json->begin(), json->end());
}

// Reads the record under `key` into its type and writes it again.
using Rewrite = std::function<std::string(engine::SaveStore&, const std::string& key)>;
template <class T>
Rewrite As() {
  return [](engine::SaveStore& store, const std::string& key) {
    return engine::record::ToJson(store.Load<T>(key, T{}), key);
  };
}

// A store on a copy of the fixture.
class RecordText : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::is_directory(kFixture)) << kFixture;
    std::filesystem::copy(kFixture, folder_.Path() / "save");
    engine::SaveStoreOptions options;
    options.folder = folder_.Path() / "save";
    options.password = testsupport::GameSavePassword();
    store_ = std::make_unique<engine::SaveStore>(options);
  }

  testsupport::TempFolder folder_;
  std::unique_ptr<engine::SaveStore> store_;
};

TEST_F(RecordText, RecordsTheGameWroteAreWrittenAgainByteForByte) {
  const std::map<std::string, Rewrite> types = {
      {"Time", As<TimeData>()},
      {"PlayerLocaltionData", As<SaveSystem::PlayerLocationData>()},
      {"PlayerProgressData", As<SaveSystem::PlayerProgressData>()},
      {"TutorialData", As<SaveSystem::TutorialData>()},
      {"Settings", As<Settings::SettingsData>()},
      {"ActiveSlotNumber", As<int>()},
  };
  auto typeOf = [&](const std::string& key) -> Rewrite {
    if (auto it = types.find(key); it != types.end()) return it->second;
    if (key.starts_with("Need_")) return As<NeedData>();
    if (key.ends_with("Slots")) return As<Container>();
    return {};
  };
  int records = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kFixture)) {
    const std::string key = entry.path().filename().string();
    SCOPED_TRACE(key);
    const Rewrite rewrite = typeOf(key);
    ASSERT_TRUE(rewrite) << "a record of the fixture without a type in this test";
    const std::string written = JsonOf(entry.path());
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(rewrite(*store_, key), written);
    ++records;
  }
  EXPECT_EQ(records, 16);
}

// What the library would write for float fields, given them as doubles (its number type) or
// as floats: the saved position of the fixture, and clock minutes.
TEST_F(RecordText, TheLibrarysDumpWouldChangeFloatFields) {
  const engine::Vec3 position =
      store_->Load<SaveSystem::PlayerLocationData>(SaveSystem::PlayerLocaltionDataFilename)
          .CurrentPositionOnScene.Position;
  const std::string positionText = engine::record::ToJson(position, "Position");
  EXPECT_NE(JsonOf(kFixture / SaveSystem::PlayerLocaltionDataFilename).find(positionText), std::string::npos);
  nlohmann::ordered_json positionAsDouble;
  for (int i = 0; i < 3; ++i) positionAsDouble[std::string(1, "xyz"[i])] = static_cast<double>(position[i]);
  EXPECT_NE(positionAsDouble.dump(), positionText);
  EXPECT_GT(positionAsDouble.dump().size(), positionText.size() + 10) << positionAsDouble.dump();

  struct Case {
    float minutes;
    const char* ours;
    const char* asDouble;
    const char* asFloat;
  };
  const Case cases[] = {
      {0.1f, R"({"Minutes":0.1})", R"({"Minutes":0.10000000149011612})", R"({"Minutes":0.1})"},
      {2706118.0f, R"({"Minutes":2706118.0})", R"({"Minutes":2706118.0})",
       R"({"Minutes":2.706118e+06})"},
      {512752.12f, R"({"Minutes":512752.12})", R"({"Minutes":512752.125})",
       R"({"Minutes":512752.13})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ours);
    const std::string ours = engine::record::ToJson(TimeData{c.minutes}, "Time");
    EXPECT_EQ(ours, c.ours);
    nlohmann::ordered_json asDouble;
    asDouble["Minutes"] = static_cast<double>(c.minutes);
    FloatJson asFloat;
    asFloat["Minutes"] = c.minutes;
    EXPECT_EQ(asDouble.dump(), c.asDouble);
    EXPECT_EQ(asFloat.dump(), c.asFloat);
    // Every form reads back as the same float: only the text differs.
    EXPECT_EQ(nlohmann::json::parse(ours)["Minutes"].get<float>(), c.minutes);
  }
}

}  // namespace
