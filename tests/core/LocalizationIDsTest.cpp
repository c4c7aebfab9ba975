#include "core/LocalizationIDs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/localization/CsvReader.h"
#include "engine/localization/LocalizationTable.h"

namespace {

const char* const kLanguages[] = {"English", "Russian", "Portuguese", "Turkish"};

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The keys of the table, in file order (its first column, below the header).
std::vector<std::string> TableKeys() {
  const auto csv = engine::CsvReader::Parse(
      ReadText(engine::LocalizationTable::FileOf(FROSTBOUND_DATA_DIR, "Localization")));
  std::vector<std::string> keys;
  for (size_t i = 1; i < csv.rows.size(); ++i) {
    if (!csv.rows[i].fields.empty()) keys.push_back(csv.rows[i].fields[0]);
  }
  return keys;
}

// Every string of the game's data (templates, assets, scenes, settings) that
// is written as a text key: one of the table's families ("Item_", "Thought_",
// "MiniGame_", ...) followed by a name.
std::set<std::string> KeysInData(const std::set<std::string>& families) {
  std::string alternatives;
  for (const std::string& family : families) alternatives += (alternatives.empty() ? "" : "|") + family;
  const std::regex key("^(" + alternatives + ")_[A-Za-z0-9_]*[A-Za-z0-9]$");
  std::set<std::string> found;
  std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& j) {
    if (j.is_string()) {
      const std::string& s = j.get_ref<const std::string&>();
      if (std::regex_match(s, key)) found.insert(s);
    } else if (j.is_structured()) {
      for (const auto& child : j) visit(child);
    }
  };
  for (const auto& entry : std::filesystem::recursive_directory_iterator(FROSTBOUND_DATA_DIR)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const nlohmann::json doc = nlohmann::json::parse(ReadText(entry.path()), nullptr, false, true);
    EXPECT_FALSE(doc.is_discarded()) << entry.path();
    visit(doc);
  }
  return found;
}

// The keys the code names (every value of LocalizationIDs) and the keys the
// data names have a text in each of the four languages; so does every key of
// the table, which is read whole, without a faulty row.
TEST(LocalizationIDs, EveryKeyTheGameUsesHasATextInEveryLanguage) {
  const auto table = engine::LocalizationTable::Load(FROSTBOUND_DATA_DIR, "Localization");
  ASSERT_TRUE(table.has_value());
  EXPECT_TRUE(table->Problems().empty());
  const std::vector<std::string> tableKeys = TableKeys();
  EXPECT_EQ(tableKeys.size(), table->Size());

  std::set<std::string> families;
  for (const std::string& key : tableKeys) families.insert(key.substr(0, key.find('_')));
  std::set<std::string> used = KeysInData(families);
  EXPECT_GT(used.size(), 50u) << "the data's item names alone are more";
  for (const auto& [id, key] : EnumNames(LocalizationIDs{}).Entries()) used.insert(std::string(key));
  used.insert(tableKeys.begin(), tableKeys.end());

  for (const std::string& key : used) {
    EXPECT_TRUE(table->HasKey(key)) << key << " is used but not in the table";
    for (const char* language : kLanguages) {
      const std::string* text = table->Find(key, language);
      EXPECT_TRUE(text != nullptr && !text->empty()) << key << " in " << language;
    }
  }
  EXPECT_EQ(engine::NameOf(LocalizationIDs::Pause_SaveDone), "Pause_SaveDone");
  EXPECT_EQ(engine::NameOf(LocalizationIDs::Pause_SaveFailed), "Pause_SaveFailed");
  EXPECT_EQ(engine::ParseEnum<LocalizationIDs>("MiniGame_Lockpicking_Rules"),
            LocalizationIDs::MiniGame_Lockpicking_Rules);
}

}  // namespace
