#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// A table of texts: one row per key, one column per language. Read from CSV (see CsvReader)
// whose header row is "Key" followed by the language names, for example
//   Key,Russian,Portuguese,English,Turkish
// Rows of the wrong width, rows without a key, rows whose texts are not valid UTF-8 and
// repeated keys are reported with their line
// (as warnings, and in Problems()) and left out; the first row of a key wins.
//
// Errors: bad data: faulty rows are located problems (Problems(), also logged as warnings) and left
// out; a file that cannot be read gives no table, logged.
class LocalizationTable {
 public:
  struct Problem {
    size_t line = 0;
    std::string message;
  };

  LocalizationTable() = default;

  // `source` names the text in messages (usually the file name).
  static LocalizationTable FromCsv(std::string_view text, std::string_view source);
  // The table `name` of a data folder: <dataFolder>/localization/<name>.csv. Nullopt (logged
  // as an error) when the file cannot be read.
  static std::optional<LocalizationTable> Load(const std::filesystem::path& dataFolder,
                                               std::string_view name);
  static std::filesystem::path FileOf(const std::filesystem::path& dataFolder,
                                      std::string_view name);

  const std::vector<std::string>& Languages() const { return languages_; }
  bool HasLanguage(std::string_view language) const { return LanguageIndex(language) >= 0; }
  bool HasKey(std::string_view key) const;
  size_t Size() const { return rows_.size(); }
  const std::vector<Problem>& Problems() const { return problems_; }

  // The text of `key` in `language`; null when the key, the language or the text is missing
  // (an empty cell counts as missing).
  const std::string* Find(std::string_view key, std::string_view language) const;

 private:
  int LanguageIndex(std::string_view language) const;
  void Report(std::string_view source, size_t line, std::string message);

  std::vector<std::string> languages_;
  std::vector<std::vector<std::string>> rows_;  // texts by language, per key
  std::unordered_map<std::string, size_t> index_;
  std::vector<Problem> problems_;
};

}  // namespace engine
