/*
 * Serves texts by key from the current table and language, with the key itself as the fallback.
 * The table has to be set before the language, because SetLanguage accepts only languages the
 * table has.
 */
#include "engine/localization/Localization.h"

#include "engine/core/Log.h"

namespace engine {

bool Localization::LoadTable(const std::filesystem::path& dataFolder) {
  std::optional<LocalizationTable> table = LocalizationTable::Load(dataFolder, kTableName);
  if (!table) return false;
  SetTable(std::move(*table));
  return true;
}

void Localization::SetTable(LocalizationTable table) {
  table_ = std::move(table);
  // Forgets past reports, so a key missing from the new table is logged again.
  reported_.clear();
}

bool Localization::SetLanguage(std::string_view language) {
  if (!table_.HasLanguage(language)) {
    Log::Error("Localisation: the table has no language \"" + std::string(language) +
               "\"; the language stays \"" + language_ + "\"");
    return false;
  }
  language_ = language;
  return true;
}

std::string Localization::Get(std::string_view key) const {
  if (const std::string* text = table_.Find(key, language_)) return *text;
  // Language and key together form the entry, so a missing key is reported once per language.
  std::string id = language_ + '\n' + std::string(key);
  if (reported_.insert(std::move(id)).second) {
    Log::Warning(table_.HasKey(key)
                     ? "Localisation: \"" + std::string(key) + "\" has no text in " + language_
                     : "Localisation: no key \"" + std::string(key) + "\"");
  }
  return std::string(key);
}

Localization& Localization::Shared() {
  // Built on the first call, with an empty table and no language.
  static Localization shared;
  return shared;
}

}  // namespace engine
