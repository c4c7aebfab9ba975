/*
 * Checks the Base64 encoder and decoder against the RFC 4648 vectors, against OpenSSL on random
 * bytes, and on text that must be refused.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/storage/Base64.h"
#include "tests/support/SaveFileOracle.h"

namespace {

using engine::Base64;

TEST(Base64, Rfc4648Vectors) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64::Encode(std::string_view(plain)), encoded);
    auto decoded = Base64::Decode(encoded);
    ASSERT_TRUE(decoded) << encoded;
    EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain);
  }
}

TEST(Base64, MatchesOpenSslForEveryByteAndLength) {
  std::mt19937 random(7);
  // Lengths 0 to 199 cover each padding form: a remainder of 0, 1 or 2 after division by 3 ends in
  // no, two or one '='.
  for (size_t length = 0; length < 200; ++length) {
    std::string bytes(length, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    const std::string encoded = Base64::Encode(bytes);
    EXPECT_EQ(encoded, testsupport::OpenSslBase64(bytes));
    auto decoded = Base64::Decode(encoded);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(std::string(decoded->begin(), decoded->end()), bytes);
  }
}

TEST(Base64, SkipsWhiteSpaceAndRefusesMalformedText) {
  auto decoded = Base64::Decode(" Zm9v\r\nYmFy\n");
  ASSERT_TRUE(decoded);
  EXPECT_EQ(std::string(decoded->begin(), decoded->end()), "foobar");

  // Padding closes the text: "Zg==" alone decodes to "f", but a second group or a lone character
  // after it is refused. So are '-' and '_' of the URL-safe alphabet.
  for (const char* bad :
       {"Zg=", "Zg", "Z===", "=Zg=", "Zg=a", "Zm9v!", "Zg==Zg==", "Zg==a", "Zm9v\x80", "-_8="}) {
    EXPECT_FALSE(Base64::Decode(bad)) << bad;
  }
}

}  // namespace
