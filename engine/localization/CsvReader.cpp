/*
 * Parses the text in one forward pass, with a single index and a line counter that also advances
 * at breaks inside quotes. Each turn of the outer loop reads one record and the inner loop one
 * field at a time. A fault fills `problem`, which sends the record to the problems instead of the
 * rows.
 */
#include "engine/localization/CsvReader.h"

namespace engine {

CsvReader::Result CsvReader::Parse(std::string_view text) {
  if (text.starts_with("\xef\xbb\xbf")) text.remove_prefix(3);
  Result result;
  size_t i = 0;
  size_t line = 1;
  const size_t n = text.size();

  // Consumes one line break at i (CRLF, LF or CR); false when there is none.
  auto lineBreak = [&]() {
    // CRLF must count as one break, or line numbers would run ahead by one per record.
    if (i < n && text[i] == '\r') {
      ++i;
      if (i < n && text[i] == '\n') ++i;
      ++line;
      return true;
    }
    if (i < n && text[i] == '\n') {
      ++i;
      ++line;
      return true;
    }
    return false;
  };

  while (i < n) {
    if (lineBreak()) continue;  // blank line
    Row row;
    // Taken before the fields are read, because a quoted line break moves `line` on.
    row.line = line;
    std::string problem;
    std::string field;
    for (;;) {
      field.clear();
      if (i < n && text[i] == '"') {
        ++i;
        bool closed = false;
        while (i < n) {
          char c = text[i];
          if (c == '"') {
            // A doubled quote stands for one: "a""b" in the text gives the field a"b. Only a quote
            // not followed by another closes the field.
            if (i + 1 < n && text[i + 1] == '"') {
              field.push_back('"');
              i += 2;
              continue;
            }
            ++i;
            closed = true;
            break;
          }
          if (c == '\r' || c == '\n') {
            // A line break inside quotes belongs to the field (CRLF is kept as written).
            field.push_back(c);
            if (c == '\r' && i + 1 < n && text[i + 1] == '\n') {
              field.push_back('\n');
              ++i;
            }
            ++i;
            ++line;
            continue;
          }
          field.push_back(c);
          ++i;
        }
        // The loop ran to the end of the text, so nothing after an unclosed quote is read as a
        // record.
        if (!closed) {
          problem = "a quoted field is never closed";
          break;
        }
        if (i < n && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
          problem = "text after the closing quote of a field";
          break;
        }
      } else {
        while (i < n && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
          if (text[i] == '"') {
            problem = "a quote inside a field that does not start with one";
            break;
          }
          field.push_back(text[i]);
          ++i;
        }
        if (!problem.empty()) break;
      }
      row.fields.push_back(std::move(field));
      // A comma promises another field, so "a," at the end of the text gives two fields, the
      // second empty.
      if (i < n && text[i] == ',') {
        ++i;
        continue;
      }
      break;  // end of line or of text
    }
    if (!problem.empty()) {
      result.problems.push_back({row.line, problem});
      // Skip the rest of the physical line.
      while (i < n && text[i] != '\r' && text[i] != '\n') ++i;
    } else {
      result.rows.push_back(std::move(row));
    }
    lineBreak();
  }
  return result;
}

}  // namespace engine
