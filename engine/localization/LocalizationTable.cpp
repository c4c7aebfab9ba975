/*
 * Builds a table of texts from CSV and looks texts up in it. Load reads the file and passes its
 * text to FromCsv, which checks the header, then each row, and sends faults through Report. The
 * languages and the cells of each stored row share one order, while index_ maps a key to its row;
 * Find combines the two.
 */
#include "engine/localization/LocalizationTable.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/localization/CsvReader.h"
#include "engine/storage/AtomicFile.h"
#include "engine/util/Utf8.h"

namespace engine {

void LocalizationTable::Report(std::string_view source, size_t line, std::string message) {
  // Logging comes first because the next line moves the message away.
  Log::Warning(std::string(source) + " line " + std::to_string(line) + ": " + message);
  problems_.push_back({line, std::move(message)});
}

LocalizationTable LocalizationTable::FromCsv(std::string_view text, std::string_view source) {
  LocalizationTable table;
  CsvReader::Result csv = CsvReader::Parse(text);
  // The reader's faults are all added before the checks below run, so Problems() is not sorted by
  // line.
  for (const CsvReader::Problem& p : csv.problems) table.Report(source, p.line, p.message);
  if (csv.rows.empty()) {
    table.Report(source, 1, "no header row");
    return table;
  }
  const CsvReader::Row& header = csv.rows.front();
  if (header.fields.size() < 2 || header.fields[0] != "Key") {
    table.Report(source, header.line,
                 "the header must be \"Key\" followed by the language names; the table is empty");
    return table;
  }
  for (size_t c = 1; c < header.fields.size(); ++c) {
    const std::string& language = header.fields[c];
    // HasLanguage sees the columns accepted so far, which is how a repeated name is caught.
    if (language.empty() || table.HasLanguage(language)) {
      table.Report(source, header.line,
                   "the header has an empty or repeated language name; the table is empty");
      // Drops the names already taken, so a bad header leaves no languages behind.
      table.languages_.clear();
      return table;
    }
    table.languages_.push_back(language);
  }
  // Holds source lines for the repeated-key message; index_ stores only row positions.
  std::unordered_map<std::string, size_t> firstLine;
  for (size_t r = 1; r < csv.rows.size(); ++r) {
    CsvReader::Row& row = csv.rows[r];
    // Equal width is what lets Find index a stored row by language column without a bounds check.
    if (row.fields.size() != header.fields.size()) {
      table.Report(source, row.line,
                   std::to_string(row.fields.size()) + " fields where the header has " +
                       std::to_string(header.fields.size()) + "; the row is left out");
      continue;
    }
    const auto bad = std::find_if(row.fields.begin(), row.fields.end(), [](const std::string& f) {
      return FindInvalidUtf8(f) != std::string::npos;
    });
    if (bad != row.fields.end()) {
      // Fields are numbered from 1: a fault in the third has offset 2 and is reported as field 3.
      table.Report(source, row.line,
                   "field " + std::to_string(bad - row.fields.begin() + 1) +
                       " is not valid UTF-8; the row is left out");
      continue;
    }
    const std::string& key = row.fields[0];
    if (key.empty()) {
      table.Report(source, row.line, "a row without a key; the row is left out");
      continue;
    }
    // A key is registered only once its row has passed every check, so a rejected row does not
    // block a later good one with the same key.
    if (auto it = firstLine.find(key); it != firstLine.end()) {
      table.Report(source, row.line,
                   "the key \"" + key + "\" repeats the row of line " + std::to_string(it->second) +
                       "; the first row is kept");
      continue;
    }
    firstLine.emplace(key, row.line);
    // The size before the append is the new row's position, so this must come before emplace_back.
    table.index_.emplace(key, table.rows_.size());
    // The key cell is skipped, so cell 0 belongs to the first language: under the header
    // Key,Russian,English, the English text is cell 1 both here and in languages_.
    table.rows_.emplace_back(std::make_move_iterator(row.fields.begin() + 1),
                             std::make_move_iterator(row.fields.end()));
  }
  return table;
}

std::filesystem::path LocalizationTable::FileOf(const std::filesystem::path& dataFolder,
                                                std::string_view name) {
  return dataFolder / "localization" / (std::string(name) + ".csv");
}

std::optional<LocalizationTable> LocalizationTable::Load(const std::filesystem::path& dataFolder,
                                                         std::string_view name) {
  const std::filesystem::path file = FileOf(dataFolder, name);
  std::string error;
  std::optional<std::string> text = AtomicFile::Read(file, &error);
  if (!text) {
    Log::Error("Localisation table \"" + std::string(name) + "\" cannot be read: " + error);
    return std::nullopt;
  }
  return FromCsv(*text, file.filename().string());
}

// The match is exact and case-sensitive; -1 means there is no such column.
int LocalizationTable::LanguageIndex(std::string_view language) const {
  auto it = std::find(languages_.begin(), languages_.end(), language);
  return it == languages_.end() ? -1 : static_cast<int>(it - languages_.begin());
}

bool LocalizationTable::HasKey(std::string_view key) const {
  // The map is keyed by std::string with the default hash, so a lookup needs a string built from
  // the view.
  return index_.contains(std::string(key));
}

const std::string* LocalizationTable::Find(std::string_view key, std::string_view language) const {
  int column = LanguageIndex(language);
  if (column < 0) return nullptr;
  auto it = index_.find(std::string(key));
  if (it == index_.end()) return nullptr;
  // The result points into rows_, so it is valid only while this table lives and is not replaced.
  const std::string& text = rows_[it->second][static_cast<size_t>(column)];
  return text.empty() ? nullptr : &text;
}

}  // namespace engine
