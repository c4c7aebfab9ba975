/*
 * Feeds CSV texts to CsvReader::Parse and checks both halves of its result: the rows with their
 * fields, and the problems with their line numbers. One test holds well-formed input; the other
 * mixes good and broken records to show that reading goes on after a bad one.
 */
#include <gtest/gtest.h>

#include "engine/localization/CsvReader.h"

namespace {

using engine::CsvReader;
using Fields = std::vector<std::string>;

TEST(CsvReader, ReadsQuotedFieldsLineBreaksAndBlankLines) {
  // The text opens with a UTF-8 byte order mark, which must not end up in the first field, and it
  // mixes CRLF with bare LF line ends.
  const auto result = CsvReader::Parse(
      "\xef\xbb\xbfKey,Text\r\n"
      "plain,Hello\r\n"
      "\r\n"
      "comma,\"a, b\"\n"
      "quote,\"say \"\"hi\"\"\"\n"
      "lines,\"one\r\ntwo\nthree\"\n"
      "empty,,\"\"\n"
      "after,\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82");
  EXPECT_TRUE(result.problems.empty());
  ASSERT_EQ(result.rows.size(), 7u);
  EXPECT_EQ(result.rows[0].fields, (Fields{"Key", "Text"}));
  EXPECT_EQ(result.rows[1].fields, (Fields{"plain", "Hello"}));
  EXPECT_EQ(result.rows[2].fields, (Fields{"comma", "a, b"}));
  EXPECT_EQ(result.rows[3].fields, (Fields{"quote", "say \"hi\""}));
  EXPECT_EQ(result.rows[4].fields, (Fields{"lines", "one\r\ntwo\nthree"}));
  EXPECT_EQ(result.rows[5].fields, (Fields{"empty", "", ""}));
  EXPECT_EQ(result.rows[6].fields, (Fields{"after", "Привет"}));
  // Lines count from 1, blank lines and line breaks inside quotes included.
  const size_t lines[] = {1, 2, 4, 5, 6, 9, 10};
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(result.rows[i].line, lines[i]) << i;
}

TEST(CsvReader, MalformedRecordsAreReportedWithTheirLineAndLeftOut) {
  const auto result = CsvReader::Parse(
      "a,b\n"
      "bad\"quote,x\n"
      "\"closed\"text,x\n"
      "good,\"multi\nline\"\n"
      "c,d\n"
      "\"never closed,x\n"
      "e,f\n");
  ASSERT_EQ(result.rows.size(), 3u);
  EXPECT_EQ(result.rows[0].fields, (Fields{"a", "b"}));
  EXPECT_EQ(result.rows[1].fields, (Fields{"good", "multi\nline"}));
  EXPECT_EQ(result.rows[2].fields, (Fields{"c", "d"}));
  ASSERT_EQ(result.problems.size(), 3u);
  EXPECT_EQ(result.problems[0].line, 2u);
  EXPECT_EQ(result.problems[1].line, 3u);
  EXPECT_EQ(result.problems[2].line, 7u);
  EXPECT_NE(result.problems[2].message.find("never closed"), std::string::npos);
}

}  // namespace
