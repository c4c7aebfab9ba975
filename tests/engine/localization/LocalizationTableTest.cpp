/*
 * Builds localization tables from a small CSV text and from the game's data folder, then checks
 * the lookups, the problems kept in the table and the log. The first two tests share kCsv and rely
 * on its line numbers, so adding or moving a line there changes what both expect. LogCapture is
 * made before a table is read, because the warnings come during reading.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/localization/LocalizationTable.h"

namespace {

using engine::LocalizationTable;
using engine::LogCapture;
using engine::LogLevel;

const char* const kCsv =
    "Key,Russian,Portuguese,English,Turkish\n"
    "Pause_Header,Пауза,Pausa,Pause,Duraklat\n"
    "Menu_Yes,Да,Sim,Yes,Evet\n"
    "Menu_No,Нет,Não,No\n"
    ",x,x,x,x\n"
    "Menu_Yes,Д,S,Y,E\n"
    "Note_Header,\"Записка, старая\",Nota,\"A \"\"note\"\"\",\n";

TEST(LocalizationTable, LooksUpTextsByKeyAndLanguage) {
  LogCapture log;
  const LocalizationTable table = LocalizationTable::FromCsv(kCsv, "Localization.csv");
  EXPECT_EQ(table.Languages(),
            (std::vector<std::string>{"Russian", "Portuguese", "English", "Turkish"}));
  EXPECT_EQ(table.Size(), 3u);
  EXPECT_EQ(*table.Find("Pause_Header", "Russian"), "Пауза");
  EXPECT_EQ(*table.Find("Menu_Yes", "Turkish"), "Evet");  // the first row of a key wins
  EXPECT_EQ(*table.Find("Note_Header", "Russian"), "Записка, старая");
  EXPECT_EQ(*table.Find("Note_Header", "English"), "A \"note\"");
  EXPECT_EQ(table.Find("Note_Header", "Turkish"), nullptr);  // empty cell
  EXPECT_EQ(table.Find("Menu_No", "English"), nullptr);      // row left out
  EXPECT_EQ(table.Find("Pause_Header", "German"), nullptr);
}

TEST(LocalizationTable, ReportsMalformedRowsWithTheirLines) {
  LogCapture log;
  const LocalizationTable table = LocalizationTable::FromCsv(kCsv, "Localization.csv");
  ASSERT_EQ(table.Problems().size(), 3u);
  EXPECT_EQ(table.Problems()[0].line, 4u);
  EXPECT_EQ(table.Problems()[1].line, 5u);
  EXPECT_EQ(table.Problems()[2].line, 6u);
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "Localization.csv line 4: 4 fields where the header has 5"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "line 5: a row without a key"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "repeats the row of line 3"));

  // A header without the Key column costs the whole table: no languages, no rows and a single
  // problem.
  const LocalizationTable bad = LocalizationTable::FromCsv("Id,English\nx,y\n", "t.csv");
  EXPECT_EQ(bad.Size(), 0u);
  EXPECT_TRUE(bad.Languages().empty());
  EXPECT_EQ(bad.Problems().size(), 1u);
}

TEST(LocalizationTable, TheGamesTableReadsCleanly) {
  LogCapture log;
  auto table = LocalizationTable::Load(FROSTBOUND_DATA_DIR, "Localization");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->Languages(),
            (std::vector<std::string>{"Russian", "Portuguese", "English", "Turkish"}));
  EXPECT_TRUE(table->Problems().empty());
  // A table that cannot be read gives an empty result and a logged error, while a bad row costs
  // only itself.
  EXPECT_FALSE(LocalizationTable::Load(FROSTBOUND_DATA_DIR, "NoSuchTable"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"NoSuchTable\" cannot be read"));
}

}  // namespace
