/*
 * Feeds texts to the JSON parser and checks that each failure comes back as `false` with a message
 * that names the problem and, in several cases, its place.
 */
#include "engine/util/JsonText.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

TEST(JsonText, EveryFailureIsAnErrorWithItsPlaceNeverAnException) {
  struct Case {
    const char* text;
    const char* says;  // null: parses
  };
  const Case cases[] = {
      {"{\"a\": [1, 2], \"b\": {\"c\": true}}", nullptr},
      {"// a comment\n{\"a\": 1 /* and another */}", nullptr},
      {"{\"a\": [{\"x\": 1}, {\"x\": 2}]}", nullptr},  // one name in two objects
      {"{\n  \"a\": 1,\n  \"b\": \n}", "is not valid JSON (line 4, column 1)"},
      {"{\"a\":\n [1e400]}", "beyond the range of a double (line 2, column 3)"},
      {"-1e400", "beyond the range of a double"},
      {"{\"a\": 1, \"a\": 2}", "repeats the member \"a\" in one object (at the top)"},
      {"{\"s\": {\"t\": {\"k\": 1, \"k\": 1}}}", "repeats the member \"k\" in one object (at /s/t)"},
      {"", "is not valid JSON"},
      {"\"\xff\"", "is not valid JSON"},
  };
  for (const Case& c : cases) {
    nlohmann::json out;
    std::string error;
    const bool parsed = ParseJsonText(c.text, out, error);
    if (c.says == nullptr) {
      EXPECT_TRUE(parsed) << c.text << ": " << error;
    } else {
      EXPECT_FALSE(parsed) << c.text;
      // Only a part of the message has to match.
      EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    }
  }
  nlohmann::json out;
  std::string error;
  EXPECT_FALSE(ParseJsonText("// no comments here\n{}", out, error, /*allowComments=*/false));
}

}  // namespace
}  // namespace engine
