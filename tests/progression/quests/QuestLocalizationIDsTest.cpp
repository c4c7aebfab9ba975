/*
 * Checks the quest texts from both ends: each key has a non-empty text in four languages, and each
 * story quest refers only to existing keys.
 */
#include "progression/quests/QuestLocalizationIDs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/localization/LocalizationTable.h"
#include "progression/quests/QuestSystem.h"
#include "tests/progression/quests/QuestWorld.h"

namespace {

TEST(QuestLocalizationIDs, EveryKeyHasATextInEveryLanguage) {
  const auto table = engine::LocalizationTable::Load(FROSTBOUND_DATA_DIR, "Localization");
  ASSERT_TRUE(table.has_value());
  const auto& entries = EnumNames(QuestLocalizationIDs{}).Entries();
  // Adding or removing a key means changing this number, which also keeps an empty list from
  // passing the loop.
  ASSERT_EQ(entries.size(), 36u);
  for (const auto& [id, key] : entries) {
    for (const char* language : {"English", "Russian", "Portuguese", "Turkish"}) {
      const std::string* text = table->Find(key, language);
      EXPECT_TRUE(text != nullptr && !text->empty()) << key << " in " << language;
    }
  }
  EXPECT_EQ(engine::NameOf(QuestLocalizationIDs::Quest_9_Complete), "Quest_9_Complete");
}

// Boots the game, since the quest list comes from the running QuestSystem.
class QuestTextsTest : public questtest::QuestWorld {};

TEST_F(QuestTextsTest, EveryStoryQuestsTextsAreKeysOfTheQuestTexts) {
  std::set<std::string> keys;
  for (const auto& [id, key] : EnumNames(QuestLocalizationIDs{}).Entries()) keys.insert(key);
  // With an empty list the loop below would pass without checking anything.
  ASSERT_FALSE(quests->QuestList().empty());
  for (const Quest& q : quests->QuestList()) {
    for (const std::string* code : {&q.ShortDescCode, &q.FullDescCode, &q.CompleteDescCode}) {
      EXPECT_TRUE(keys.contains(*code)) << *code;
    }
  }
}

}  // namespace
