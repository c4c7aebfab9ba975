/*
 * Checks the layer above the table, which holds a current language: SetLanguage chooses it, and
 * Get answers with the text in that language or, failing that, with the key itself. Make supplies
 * a small table, and the last test reads the game's own.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"

namespace {

using engine::Localization;
using engine::LocalizationTable;
using engine::LogCapture;
using engine::LogLevel;

// Menu_Yes has an empty Russian cell, so only English has a text for it.
Localization Make() {
  Localization l;
  l.SetTable(
      LocalizationTable::FromCsv("Key,Russian,English\n"
                                 "Pause_Header,Пауза,Pause\n"
                                 "Menu_Yes,,Yes\n",
                                 "test.csv"));
  return l;
}

TEST(Localization, TextsFollowTheCurrentLanguage) {
  Localization l = Make();
  EXPECT_TRUE(l.SetLanguage("English"));
  EXPECT_EQ(l.Get("Pause_Header"), "Pause");
  EXPECT_TRUE(l.SetLanguage("Russian"));
  EXPECT_EQ(l.Get("Pause_Header"), "Пауза");
  LogCapture log;
  // An unknown language is refused with an error and the one set before stays current.
  EXPECT_FALSE(l.SetLanguage("Klingon"));
  EXPECT_EQ(l.Language(), "Russian");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no language \"Klingon\""));
}

TEST(Localization, MissingTextGivesTheKeyAndIsLoggedOnce) {
  Localization l = Make();
  l.SetLanguage("Russian");
  LogCapture log;
  // Both keys are asked for three times, yet each leaves one warning, so a text drawn every frame
  // does not flood the log.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(l.Get("Thought_NoAmmo"), "Thought_NoAmmo");
    EXPECT_EQ(l.Get("Menu_Yes"), "Menu_Yes");  // no Russian text
  }
  EXPECT_EQ(log.Count(LogLevel::Warning, "no key \"Thought_NoAmmo\""), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "\"Menu_Yes\" has no text in Russian"), 1);
  l.SetLanguage("English");
  EXPECT_EQ(l.Get("Menu_Yes"), "Yes");
}

TEST(Localization, LoadsTheGamesTable) {
  Localization l;
  ASSERT_TRUE(l.LoadTable(FROSTBOUND_DATA_DIR));
  EXPECT_TRUE(l.SetLanguage("Turkish"));
  LogCapture log;
  EXPECT_FALSE(l.LoadTable("/nonexistent-folder"));
  EXPECT_TRUE(l.Table().HasLanguage("Turkish"));  // the table read before stays
}

}  // namespace
