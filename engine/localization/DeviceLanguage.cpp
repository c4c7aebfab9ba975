/*
 * Resolves a locale or language name to an English language name. Detect chooses the text, from
 * the setting or else the environment, and FromLocale matches it against the table, first as a
 * full name and then by its leading code.
 */
#include "engine/localization/DeviceLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

struct Language {
  const char* code;  // ISO 639-1 (and a few ISO 639-2 / legacy codes)
  const char* name;
};

// Codes are compared as written with lowercased input, so they must be lowercase here. Several
// codes may share a name, as "nb", "nn" and "no" do.
constexpr Language kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"},
    {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"zh", "Chinese"},    {"cs", "Czech"},
    {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},    {"et", "Estonian"},
    {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},
    {"el", "Greek"},      {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hi", "Hindi"},
    {"hu", "Hungarian"},  {"is", "Icelandic"},  {"id", "Indonesian"}, {"in", "Indonesian"},
    {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},     {"lv", "Latvian"},
    {"lt", "Lithuanian"}, {"nb", "Norwegian"},  {"nn", "Norwegian"},  {"no", "Norwegian"},
    {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
    {"sr", "Serbian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"es", "Spanish"},
    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"tur", "Turkish"},   {"rus", "Russian"},   {"por", "Portuguese"},
    {"eng", "English"},
};

std::string Lower(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative values, which a non-ASCII plain char can be; hence the
  // unsigned char parameter.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

std::optional<std::string> DeviceLanguage::SystemEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // Keeps an unset variable distinct from an empty one, and avoids building a string from null.
  if (!value) return std::nullopt;
  return std::string(value);
}

std::string DeviceLanguage::FromLocale(std::string_view locale) {
  const std::string lower = Lower(locale);
  // Case is ignored, and the table's spelling is returned: "TURKISH" gives "Turkish".
  for (const Language& language : kLanguages) {
    if (lower == Lower(language.name)) return language.name;
  }
  // "tr_TR.UTF-8" is lowercased and cut at the underscore to "tr". Without a separator the whole
  // text is kept, so "ru" works as it is.
  const std::string code = lower.substr(0, lower.find_first_of("_-.@"));
  for (const Language& language : kLanguages) {
    if (code == language.code) return language.name;
  }
  return "Unknown";
}

std::string DeviceLanguage::Detect(std::string_view configured, const Environment& environment) {
  if (!configured.empty()) return FromLocale(configured);
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::optional<std::string> value = environment(name);
    // The first non-empty variable settles it, even when it names no known language: LC_ALL=C
    // gives "Unknown" whatever LANG holds.
    if (value && !value->empty()) return FromLocale(*value);
  }
  return "Unknown";
}

}  // namespace engine
