/*
 * Checks the Rijndael cipher with 256-bit key and block, first on single blocks and then in CBC
 * mode with padding. Results are compared with fixed answers and with the Mcrypt oracle, and are
 * decrypted again to give back the plain text. The random inputs come from generators with fixed
 * seeds, so a failing case number names the same data on the next run. The last test feeds
 * DecryptCbc text that it must refuse.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/storage/Rijndael256.h"
#include "tests/support/SaveFileOracle.h"

namespace {

using engine::Rijndael256;
using testsupport::Bytes;

// Each pair of digits becomes one byte, so "c6" gives 198.
Bytes FromHex(std::string_view hex) {
  Bytes out;
  for (size_t i = 0; i < hex.size(); i += 2) {
    out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return out;
}

// Counts up from first: Sequence(0x20) holds 32 to 63.
Bytes Sequence(uint8_t first) {
  Bytes out(32);
  for (size_t i = 0; i < 32; ++i) out[i] = static_cast<uint8_t>(first + i);
  return out;
}

Bytes Random(std::mt19937& random, size_t n) {
  Bytes out(n);
  for (auto& b : out) b = static_cast<uint8_t>(random());
  return out;
}

// Key and block must each hold 32 bytes, because the span and the cipher are given bare pointers.
Bytes Encrypt(const Bytes& key, const Bytes& block) {
  Rijndael256 cipher(std::span<const uint8_t, 32>(key.data(), 32));
  Bytes out(32);
  cipher.EncryptBlock(block.data(), out.data());
  return out;
}

// Single blocks with a 256-bit key and block. The expected values were produced with
// libmcrypt's "rijndael-256"; the test checks the oracle against them too, so both
// implementations are pinned to the same answers.
TEST(Rijndael256, KnownAnswers) {
  struct Case {
    Bytes key, plain;
    const char* cipher;
  };
  const Case cases[] = {
      {Bytes(32, 0), Bytes(32, 0),
       "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3"},
      {Sequence(0), Sequence(0),
       "623d2bd4ca3796dc3d02ecf2f37fb637fd3da58509cebb67ab9265b04db51e7d"},
      {Sequence(0), Sequence(0x20),
       "1a3ee98d342af3e1f836b541ea69ec86531dd193635347bd5d2868db92cf65c2"},
  };
  for (const Case& c : cases) {
    const Bytes expected = FromHex(c.cipher);
    EXPECT_EQ(Encrypt(c.key, c.plain), expected);
    // ECB on one block is the bare block cipher, so no vector is passed.
    EXPECT_EQ(testsupport::Mcrypt("ecb", true, c.key, {}, c.plain), expected);
    Rijndael256 cipher(std::span<const uint8_t, 32>(c.key.data(), 32));
    Bytes back(32);
    // Decrypts the fixed answer, not the output of EncryptBlock, so a mistake mirrored in both
    // directions cannot cancel out.
    cipher.DecryptBlock(expected.data(), back.data());
    EXPECT_EQ(back, c.plain);
  }
}

TEST(Rijndael256, BlocksMatchTheOracleForRandomKeys) {
  std::mt19937 random(2024);
  for (int i = 0; i < 200; ++i) {
    const Bytes key = Random(random, 32);
    const Bytes plain = Random(random, 32);
    const Bytes cipher = Encrypt(key, plain);
    ASSERT_EQ(cipher, testsupport::Mcrypt("ecb", true, key, {}, plain)) << "case " << i;
    Rijndael256 r(std::span<const uint8_t, 32>(key.data(), 32));
    Bytes back(32);
    r.DecryptBlock(cipher.data(), back.data());
    ASSERT_EQ(back, plain);
  }
}

TEST(Rijndael256, CbcWithPaddingMatchesTheOracleAtEveryLength) {
  std::mt19937 random(99);
  const Bytes key = Random(random, 32);
  const Bytes iv = Random(random, 32);
  Rijndael256 cipher(std::span<const uint8_t, 32>(key.data(), 32));
  for (size_t length = 0; length <= 100; ++length) {
    const Bytes plain = Random(random, length);
    const Bytes encrypted = cipher.EncryptCbc(std::span<const uint8_t, 32>(iv.data(), 32), plain);
    // Padding adds 1 to 32 bytes, so a full last block brings a whole block more: 31 bytes give
    // 32, 32 give 64 and 100 give 128.
    EXPECT_EQ(encrypted.size(), (length / 32 + 1) * 32);
    // The oracle gets text that is padded beforehand, while EncryptCbc adds the padding itself.
    EXPECT_EQ(encrypted, testsupport::Mcrypt("cbc", true, key, iv, testsupport::Pkcs7Pad(plain)));
    auto decrypted = cipher.DecryptCbc(std::span<const uint8_t, 32>(iv.data(), 32), encrypted);
    ASSERT_TRUE(decrypted);
    EXPECT_EQ(*decrypted, plain);
  }
}

// Where the processor's AES instructions do the encryption, they give the portable tables'
// bytes for every key and length (and the oracle's, for a few).
TEST(Rijndael256, CbcEncryptionGivesThePortableBytesForRandomKeysAndLengths) {
  std::mt19937 random(7);
  for (int i = 0; i < 60; ++i) {
    const Bytes key = Random(random, 32);
    const Bytes iv = Random(random, 32);
    const Bytes plain = Random(random, static_cast<size_t>(random() % 3000));
    Rijndael256 fast(std::span<const uint8_t, 32>(key.data(), 32));
    Rijndael256 portable(std::span<const uint8_t, 32>(key.data(), 32));
    // The switch is made on one object, so two ciphers with the same key are needed to compare
    // both paths.
    portable.UsePortableCodeOnly();
    const std::span<const uint8_t, 32> ivSpan(iv.data(), 32);
    const Bytes encrypted = fast.EncryptCbc(ivSpan, plain);
    ASSERT_EQ(encrypted, portable.EncryptCbc(ivSpan, plain)) << "case " << i;
    if (i < 5) {
      EXPECT_EQ(encrypted, testsupport::Mcrypt("cbc", true, key, iv, testsupport::Pkcs7Pad(plain)));
    }
    // An empty optional equals no Bytes value, so a refused decryption fails here too.
    EXPECT_EQ(fast.DecryptCbc(ivSpan, encrypted), plain);
  }
}

TEST(Rijndael256, RefusesCipherTextWithBadLengthOrPadding) {
  const Bytes key(32, 1);
  const Bytes iv(32, 2);
  Rijndael256 cipher(std::span<const uint8_t, 32>(key.data(), 32));
  const std::span<const uint8_t, 32> ivSpan(iv.data(), 32);
  // Even an empty text encrypts to one block, so cipher text of no bytes is as wrong as 31 or 33.
  EXPECT_FALSE(cipher.DecryptCbc(ivSpan, Bytes{}));
  EXPECT_FALSE(cipher.DecryptCbc(ivSpan, Bytes(31, 0)));
  EXPECT_FALSE(cipher.DecryptCbc(ivSpan, Bytes(33, 0)));
  // Blocks whose plain text ends in a pad byte of 0, of 33, or in unequal pad bytes.
  for (Bytes plain : {Bytes(32, 0), Bytes(32, 33), Bytes(32, 3)}) {
    // Thirty-two bytes of 3 would be valid padding after 29 bytes of text. Changing byte 30 makes
    // the last three 3, 4, 3.
    if (plain[0] == 3) plain[30] = 4;
    // Encrypted as it stands, with no padding added, so the bad ending is what DecryptCbc finds.
    const Bytes encrypted = testsupport::Mcrypt("cbc", true, key, iv, plain);
    EXPECT_FALSE(cipher.DecryptCbc(ivSpan, encrypted)) << int(plain.back());
  }
}

}  // namespace
