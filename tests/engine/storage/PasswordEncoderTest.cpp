/*
 * Checks the password encoding in both directions against the oracle in testsupport. What the
 * encoder writes must be readable by the oracle, and the encoder must read what the oracle writes
 * with a chosen salt and vector. Damaged text and a wrong password must give an empty result.
 */
#include <gtest/gtest.h>

#include "engine/storage/Base64.h"
#include "engine/storage/PasswordEncoder.h"
#include "tests/support/SaveFileOracle.h"

namespace {

using engine::PasswordEncoder;

TEST(PasswordEncoder, EachEncodingIsFreshAndTheOracleReadsIt) {
  const PasswordEncoder encoder("q*u!dr~en&");
  // Twenty characters pad to a single 32-byte block, so the raw size below is 64 + 32 = 96.
  const std::string text = "eyJIZWFsdGgiOjEuMH0=";
  auto first = encoder.Encode(text);
  auto second = encoder.Encode(text);
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);

  for (const std::string& encoded : {*first, *second}) {
    auto raw = engine::Base64::Decode(encoded);
    ASSERT_TRUE(raw);
    // 32 bytes of salt, 32 of vector, then whole 256-bit blocks.
    EXPECT_EQ(raw->size(), 64u + 32u);
    EXPECT_EQ(encoder.Decode(encoded), text);
    EXPECT_EQ(testsupport::OracleDecode(encoded, "q*u!dr~en&"), text);
  }
  // A fresh vector alone would make the two texts differ, so salt and vector are compared
  // separately.
  auto a = engine::Base64::Decode(*first);
  auto b = engine::Base64::Decode(*second);
  EXPECT_FALSE(std::equal(a->begin(), a->begin() + 32, b->begin())) << "salt reused";
  EXPECT_FALSE(std::equal(a->begin() + 32, a->begin() + 64, b->begin() + 32)) << "vector reused";
}

TEST(PasswordEncoder, DecodesTheOraclesEncoding) {
  testsupport::Bytes salt(32), iv(32);
  for (int i = 0; i < 32; ++i) {
    // The salt rises from 0 to 217 and the vector falls from 255 to 224, so a decoder that swapped
    // them would fail.
    salt[i] = static_cast<uint8_t>(i * 7);
    iv[i] = static_cast<uint8_t>(255 - i);
  }
  const std::string text(100, 'x');
  const std::string encoded = testsupport::OracleEncode(text, "another pass", salt, iv);
  EXPECT_EQ(PasswordEncoder("another pass").Decode(encoded), text);
}

TEST(PasswordEncoder, RefusesWrongPasswordAndDamagedText) {
  // Fixed salt and vector, so that every case below is the same on every run.
  const testsupport::Bytes salt(32, 1), iv(32, 2);
  const std::string encoded = testsupport::OracleEncode(
      "some text that spans blocks, more than 32 bytes", "q*u!dr~en&", salt, iv);
  const PasswordEncoder encoder("q*u!dr~en&");
  ASSERT_TRUE(encoder.Decode(encoded));
  std::string error;
  // With random salts a wrong key would now and then decrypt to valid padding, about once in 256
  // tries.
  EXPECT_FALSE(PasswordEncoder("wrong").Decode(encoded, &error));
  EXPECT_FALSE(error.empty());

  auto raw = engine::Base64::Decode(encoded);
  const std::string bytes(raw->begin(), raw->end());
  const std::string cases[] = {
      "",
      "not base64 at all!",
      engine::Base64::Encode(bytes.substr(0, 64)),                 // salt and vector only
      engine::Base64::Encode(bytes.substr(0, bytes.size() - 16)),  // cut inside a block
      engine::Base64::Encode(bytes.substr(0, bytes.size() - 32)),  // last block lost
  };
  for (const std::string& text : cases) EXPECT_FALSE(encoder.Decode(text)) << text;
}

}  // namespace
