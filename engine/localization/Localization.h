#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/localization/LocalizationTable.h"

namespace engine {

// The texts the player reads: a localisation table and the current language. Texts are
// looked up by key when a screen is built, so a change of language shows in everything looked
// up afterwards. Main thread only.
//
// Errors: run time: a table that cannot be read or a language it lacks gives false, logged; a
// missing key logs a warning.
class Localization {
 public:
  // The table every text comes from, read once at start-up.
  static constexpr std::string_view kTableName = "Localization";

  Localization() = default;

  // Reads `<dataFolder>/localization/Localization.csv`; false (logged) when it cannot be read,
  // leaving the current table as it was.
  bool LoadTable(const std::filesystem::path& dataFolder);
  void SetTable(LocalizationTable table);
  const LocalizationTable& Table() const { return table_; }

  // False (logged as an error, the language unchanged) when the table has no such column.
  bool SetLanguage(std::string_view language);
  const std::string& Language() const { return language_; }

  // The text of `key` in the current language. A key missing from the table (or without a
  // text in this language) gives the key itself and is logged once.
  std::string Get(std::string_view key) const;

  // The game's one localisation, set up at start-up.
  static Localization& Shared();

 private:
  LocalizationTable table_;
  std::string language_;
  mutable std::unordered_set<std::string> reported_;
};

}  // namespace engine
