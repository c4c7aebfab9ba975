/*
 * Parses JSON text while a callback watches for member names that occur twice in one object, which
 * the parser itself accepts. The callback keeps a stack of name sets and a matching stack of path
 * entries, pushed and popped as objects open and close. Parser exceptions are caught and turned
 * into messages, with Location translating byte offsets into a line and column.
 */
#include "engine/util/JsonText.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

namespace engine {
namespace {

// "line L, column C" of a byte offset.
std::string Location(std::string_view text, size_t at) {
  at = std::min(at, text.size());
  size_t line = 1;
  size_t column = 1;
  for (size_t i = 0; i < at; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& error,
                   bool allowComments) {
  // The member names met so far in each object being read, and the path to it.
  std::vector<std::set<std::string>> names;
  std::vector<std::string> path;
  std::string lastKey;
  std::string repeated;
  const nlohmann::json::parser_callback_t check = [&](int, nlohmann::json::parse_event_t event,
                                                       nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    switch (event) {
      case Event::object_start:
        path.push_back(names.empty() ? std::string() : lastKey);
        names.emplace_back();
        break;
      case Event::object_end:
        if (!names.empty()) names.pop_back();
        if (!path.empty()) path.pop_back();
        break;
      case Event::key:
        lastKey = parsed.get<std::string>();
        // insert() reports false for a name already in the innermost set; only the first repeat is
        // kept for the message.
        if (!names.empty() && !names.back().insert(lastKey).second && repeated.empty()) {
          std::string where;
          // Entry 0 is the unnamed top object and is skipped, so a repeat inside {"a":{"b":{...}}}
          // is placed at /a/b.
          for (size_t i = 1; i < path.size(); ++i) where += "/" + path[i];
          repeated = "repeats the member \"" + lastKey + "\" in one object (at " +
                     (where.empty() ? std::string("the top") : where) + ")";
        }
        break;
      default:
        break;
    }
    // True keeps the value; the callback only observes, and parsing runs on after a repeat.
    return true;
  };
  try {
    out = nlohmann::json::parse(text, check, true, allowComments);
  } catch (const nlohmann::json::parse_error& e) {
    std::string what = e.what();
    if (auto p = what.find("syntax error"); p != std::string::npos) what = what.substr(p);
    // The parser counts bytes from 1 and Location from 0; the test keeps 0 from wrapping round.
    error = "is not valid JSON (" + Location(text, e.byte > 0 ? e.byte - 1 : 0) + "): " + what;
    return false;
  } catch (const nlohmann::json::exception& e) {
    // A number too large for a double: the message quotes it, which finds its place.
    std::string what = e.what();
    std::string where;
    if (auto open = what.find('\''); open != std::string::npos) {
      const auto close = what.find('\'', open + 1);
      const std::string token = what.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
      // An empty token would match at offset 0 and give a false place.
      if (auto at = text.find(token); !token.empty() && at != std::string_view::npos) {
        where = " (" + Location(text, at) + ")";
      }
    }
    if (auto p = what.find("] "); p != std::string::npos) what = what.substr(p + 2);
    error = "holds a number beyond the range of a double" + where + ": " + what;
    return false;
  }
  // Reached only when the whole text parsed, so a syntax or range error is reported ahead of a
  // repeat. `out` has been assigned by now even though the result is false.
  if (!repeated.empty()) {
    error = repeated;
    return false;
  }
  return true;
}

}  // namespace engine
