/*
 * Checks how a locale string becomes a language name and which source of that string is asked
 * first. FromLocale runs through a table of cases; Detect takes a configured value and a reader
 * function, so a map can stand in for the process environment.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/localization/DeviceLanguage.h"

namespace {

using engine::DeviceLanguage;

TEST(DeviceLanguage, NamesTheLanguageOfALocale) {
  const std::pair<const char*, const char*> cases[] = {
      {"tr_TR.UTF-8", "Turkish"}, {"ru_RU", "Russian"},
      {"pt-BR", "Portuguese"},    {"pt_PT.UTF-8@euro", "Portuguese"},
      {"en_US.UTF-8", "English"}, {"de", "German"},
      {"Turkish", "Turkish"},     {"russian", "Russian"},
      {"C", "Unknown"},           {"POSIX", "Unknown"},
      {"C.UTF-8", "Unknown"},     {"", "Unknown"},
      {"xx_YY", "Unknown"},
  };
  for (const auto& [locale, name] : cases)
    EXPECT_EQ(DeviceLanguage::FromLocale(locale), name) << locale;
}

TEST(DeviceLanguage, ConfiguredValueWinsThenTheLocaleVariablesInOrder) {
  // LC_ALL is present but empty, so it is passed over and LC_MESSAGES answers. Variables missing
  // altogether, as after the erase calls below, are passed over in the same way.
  std::map<std::string, std::string> env = {
      {"LC_ALL", ""}, {"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "tr_TR.UTF-8"}};
  auto read = [&](const char* name) -> std::optional<std::string> {
    auto it = env.find(name);
    if (it == env.end()) return std::nullopt;
    return it->second;
  };
  EXPECT_EQ(DeviceLanguage::Detect("pt_BR", read), "Portuguese");
  EXPECT_EQ(DeviceLanguage::Detect("", read), "Russian");
  env["LC_ALL"] = "de_DE";
  EXPECT_EQ(DeviceLanguage::Detect("", read), "German");
  env.erase("LC_ALL");
  env.erase("LC_MESSAGES");
  EXPECT_EQ(DeviceLanguage::Detect("", read), "Turkish");
  env.clear();
  EXPECT_EQ(DeviceLanguage::Detect("", read), "Unknown");
}

}  // namespace
