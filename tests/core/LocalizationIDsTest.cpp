#include "core/LocalizationIDs.h"

#include <gtest/gtest.h>

#include "engine/localization/LocalizationTable.h"

namespace {

TEST(LocalizationIDs, EveryKeyHasATextInEveryLanguage) {
  const auto table = engine::LocalizationTable::Load(FROSTBOUND_DATA_DIR, "Localization");
  ASSERT_TRUE(table.has_value());
  EXPECT_TRUE(table->Problems().empty());
  const auto& entries = EnumNames(LocalizationIDs{}).Entries();
  ASSERT_EQ(entries.size(), 344u);
  for (const auto& [id, key] : entries) {
    for (const char* language : {"English", "Russian", "Portuguese", "Turkish"}) {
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
