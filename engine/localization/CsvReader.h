#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reads comma-separated text as RFC 4180 describes it: records end at CRLF (LF or a lone CR
// are taken too), fields are split by commas, a field in double quotes may hold commas, line
// breaks and doubled quotes (""), and a leading UTF-8 byte-order mark is skipped. Blank lines
// are skipped. A malformed record (a quote inside an unquoted field, text after a closing
// quote, a quote never closed) is reported with the line it starts on and left out.
//
// Errors: bad data: faults are collected as problems with their line.
class CsvReader {
 public:
  struct Row {
    size_t line = 0;  // 1-based line the record starts on
    std::vector<std::string> fields;
  };
  struct Problem {
    size_t line = 0;
    std::string message;
  };
  struct Result {
    std::vector<Row> rows;
    std::vector<Problem> problems;
  };

  static Result Parse(std::string_view text);
};

}  // namespace engine
